// The treatments that follow a mesh in the command file: order of application, records
// used once each, end of the treatments, verification of the references.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "MaillageLu.h"
#include "RepertoireTemporaire.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

namespace {

// Two unit cubes side by side along x (nodes 1 to 12, node (i, j, k) is 1 + i + 3 j + 6 k);
// node 13 is free and far; node 14 lies 5e-5 from node 12, node 15 5e-4 from node 11,
// both free.
const char* const kor =
    "nom_maillage barre\n"
    "noeuds\n"
    "15 NOEUDS\n"
    "1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0 1 0\n5 1 1 0\n6 2 1 0\n"
    "7 0 0 1\n8 1 0 1\n9 2 0 1\n10 0 1 1\n11 1 1 1\n12 2 1 1\n"
    "13 5 5 5\n14 2 1 1.00005\n15 1 1.0005 1\n"
    "elements\n"
    "2 ELEMENTS\n"
    "1 HEXAEDRE LINEAIRE 1 2 5 4 7 8 11 10\n"
    "2 HEXAEDRE LINEAIRE 2 3 6 5 8 9 12 11\n";

struct Affinage : MaillageLu
{
  // Reads the mesh, its references lis, and leaves the reader on the first record after
  // them: the records apres.
  Affinage(const std::string& lis, const std::string& apres) : MaillageLu(kor, lis, apres) {}
  // Applies the treatments; returns what they printed.
  std::string Traite() { return kvtest::CaptureCout([&] { mail->LectureEtApplicationAffinage(lec.get(), refs); }); }
  std::vector<int> Ref(const std::string& nom) const
  {
    const ReferenceNE& r = static_cast<const ReferenceNE&>(refs.Trouve(nom, 1));
    std::vector<int> v;
    for (int i = 1; i <= r.Taille(); ++i) v.push_back(r.Numero(i));
    return v;
  }
  bool Sur(const std::string& mot) const { return lec->ligne_filtree.find(mot) != std::string::npos; }
};

Tableau<Element*> Elements(const Maillage& m)
{
  Tableau<Element*> t(m.Nombre_element());
  for (int e = 1; e <= t.Taille(); ++e) t(e) = &m.Element_mail(e);
  return t;
}

const char* const lis = "N_x0 1 4 7 10\nE_droite 2\nF_bout 2 3\n";

TEST(MaillageAffinage, SansTraitementSeuleLaVerification)
{
  Affinage a(lis, "");
  ASSERT_TRUE(a.Sur("TYPE_DE_CALCUL"));
  a.Traite();
  EXPECT_TRUE(a.Sur("TYPE_DE_CALCUL"));
  EXPECT_EQ(a.mail->Nombre_noeud(), 15);
}

TEST(MaillageAffinage, TousLesTraitementsDansLOrdreDesEnregistrements)
{
  // The list of references ends on the first treatment, which may be any of them.
  Affinage a(lis,
             "creation_ref_noeud_non_references_\n"
             "def_mouvement_solide_initiaux_\n"
             "mouvement_solide_\n"
             "translation_= 10 0 0\n"
             "fin_mouvement_solide_\n"
             "fusion_noeuds_proches_ 0.001\n"
             "suppression_noeud_non_references_\n"
             "fusion_elements_superposes_\n"
             "suppression_elements_2noeuds_tres_proches_ 1e-6\n"
             "def_auto_ref_frontiere_\n"
             "renumerotation_des_noeuds_\n"
             "suite\n");
  ASSERT_TRUE(a.Sur("creation_ref_noeud_non_references_"));
  const std::string sortie = a.Traite();
  EXPECT_TRUE(a.Sur("suite"));
  // Free nodes 13, 14, 15 were gathered, 14 and 15 merged into 12 and 11, 13 removed.
  EXPECT_TRUE(a.refs.Existe("N_noeud_libre", 1));
  EXPECT_EQ(a.mail->Nombre_noeud(), 12);
  EXPECT_EQ(a.mail->Nombre_element(), 2);
  for (int i = 1; i <= 12; ++i) EXPECT_GE(a.mail->Noeud_mail(i).Coord0()(1), 10.) << i;
  EXPECT_EQ(a.Ref("N_tout_front").size(), 12u);
  EXPECT_TRUE(a.refs.Existe("F_front", 1));
  // Renumbered (planes across the bar beat its lexicographic numbering): the reference
  // still names the end x = 10.
  EXPECT_EQ(sortie.find("no new numbering"), std::string::npos);
  EXPECT_EQ(Maillage::LargeurBandeEnNoeuds(Elements(*a.mail)), 7);
  ASSERT_EQ(a.Ref("N_x0").size(), 4u);
  for (int i : a.Ref("N_x0")) EXPECT_EQ(a.mail->Noeud_mail(i).Coord0()(1), 10.) << i;
}

TEST(MaillageAffinage, DeuxPassagesDansLOrdreDesEnregistrements)
{
  // Renumbering first (refused: free nodes), then the merge, over two passes.
  Affinage a(lis, "renumerotation_des_noeuds_\nfusion_noeuds_proches_ 0.001\nsuite\n");
  a.para->Change_niveau_impression(3);
  const std::string sortie = a.Traite();
  const auto renum = sortie.find("beginning of the new numbering of nodes");
  const auto fusion = sortie.find("beginning of the process to collapse nodes");
  ASSERT_NE(renum, std::string::npos);
  ASSERT_NE(fusion, std::string::npos);
  EXPECT_LT(renum, fusion);
  EXPECT_EQ(a.mail->Nombre_noeud(), 13);
  EXPECT_TRUE(a.Sur("suite"));
}

TEST(MaillageAffinage, MemeTraitementDeuxFois)
{
  Affinage a(lis, "fusion_noeuds_proches_ 0.0001\nfusion_noeuds_proches_ 0.001\nsuite\n");
  a.Traite();
  EXPECT_EQ(a.mail->Nombre_noeud(), 13);  // 14 by the first merge, 15 by the second
  EXPECT_TRUE(a.Sur("suite"));
}

TEST(MaillageAffinage, LaDistanceVientDeLEnregistrementDuTraitement)
{
  // On the next line it is not read: distance 0, nothing merged; that line ends the
  // treatments.
  Affinage a(lis, "fusion_noeuds_proches_\n0.001\nsuite\n");
  a.Traite();
  EXPECT_EQ(a.mail->Nombre_noeud(), 15);
  EXPECT_TRUE(a.Sur("0.001"));
}

TEST(MaillageAffinage, UnEnregistrementSansTraitementTermine)
{
  Affinage a(lis, "fusion_noeuds_proches_ 0.001\nsuite\nsuppression_noeud_non_references_\n");
  a.Traite();
  EXPECT_TRUE(a.Sur("suite"));
  EXPECT_EQ(a.mail->Nombre_noeud(), 13);  // the free node 13 stays
}

TEST(MaillageAffinage, MotCleDansUnAutreMotArrete)
{
  struct Cas
  {
    const char* enregistrement;
    const char* message;
  };
  for (const Cas& c :
       {Cas{"xfusion_noeuds_proches_ 0.001\n",
            "\n error : we expected the keyword: fusion_noeuds_proches_ but we read \"xfusion_noeuds_proches_\" "},
        Cas{"xsuppression_elements_2noeuds_tres_proches_ 0.001\n",
            "\n error : we expected the keyword: suppression_elements_2noeuds_tres_proches_ but we read "
            "\"xsuppression_elements_2noeuds_tres_proches_\" "}})
  {
    Affinage a(lis, c.enregistrement);
    KV_EXPECT_STOP(a.mail->LectureEtApplicationAffinage(a.lec.get(), a.refs), c.message);
  }
}

TEST(MaillageAffinage, ReferenceHorsDuMaillageArreteALaVerification)
{
  // Face 7 of a hexahedron does not exist.
  Affinage a("F_bout 2 7\n", "");
  KV_EXPECT_STOP(a.mail->LectureEtApplicationAffinage(a.lec.get(), a.refs), "\n **** error, the surface number 7");
}

}  // namespace
