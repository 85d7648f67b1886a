// Data of the plane-strain wrapper: its block, its reading errors, its restart record and
// that of its points, its record's commit and copies, its output quantities.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "AppelsLoiEssai.h"
#include "DeformationsPlanesLue.h"
#include "PointMembraneEssai.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "frame/ParaGlob.h"
#include "nodes/LesReferences.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"

using kvtest::PointMembrane;
using SaveDP = LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes;

namespace {

// The block ends with its closing keyword, so options of the wrapper itself can be appended after
// it, as the case "mesure apres la fin" does with the strain measure.
const char* const bloc_iso_dp = " ISOELAS\n 200000. 0.3\n fin_loi_deformation_plane\n";
// The Young's modulus is a polynomial of the temperature, E = 200000 - 100 T, so 190000 at T =
// 100, while Poisson's ratio stays the constant 0.3.
const char* const bloc_thermo_dp =
    " ISOELAS\n thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 200000. -100. fin_coef 0.3\n"
    " fin_loi_deformation_plane\n";

// Each row is one in-plane base vector with its three space components. The vectors are neither
// orthogonal nor in the x1-x2 plane (g1.g2 = -0.1 + 0.18 + 0.12 = 0.2 here), so swapped or dropped
// components show up, which an identity metric could hide.
const kvtest::Base2 G_dp = {{{1., 0.2, 0.3}, {-0.1, 0.9, 0.4}}};
const kvtest::Base2 g_dp = {{{1.05, 0.22, 0.31}, {-0.08, 0.93, 0.45}}};

// The law's full restart record.
std::string RecordLoiDP(LoiDeformationsPlanes& loi, int cas = 1)
{
  std::ostringstream sort;
  // Seventeen significant digits bring a double back exactly from its text. With the default six,
  // a reread record would differ from its source and the exact comparisons would fail.
  sort.precision(17);
  loi.Ecriture_base_info_loi(sort, cas);
  return sort.str();
}

std::string RecordPointDP(Loi_comp_abstraite::SaveResul& s)
{
  std::ostringstream sort;
  sort.precision(17);
  s.Ecriture_base_info(sort, 1);
  return sort.str();
}

// A commited stress at the point of the law's record.
void ChargeDP(LoiDeformationsPlanes& loi, Loi_comp_abstraite::SaveResul& rec)
{
  // The start of the step is the initial base, so the whole strain from G_dp to g_dp comes in one
  // increment.
  PointMembrane p(G_dp, G_dp, g_dp);
  // The record has to be handed over before the computation, because the law leaves its 3D stress
  // there. TdtversT then commits it, which fills the _t fields the tests read.
  loi.IndiqueSaveResult(&rec);
  kvtest::DSigmaLoi(loi, p);
  rec.TdtversT();
}

}  // namespace

TEST(LoiDeformationsPlanesLecture, BlocsAcceptes)
{
  // The space dimension must be set to 3 before a block is read: the reading stops otherwise, as
  // Erreurs checks with 2.
  ParaGlob para(3);
  struct Cas
  {
    const char* nom;
    std::string bloc;
    Enum_type_deformation type;
    bool thermo;
  } const cas[] = {
      {"avec fin", bloc_iso_dp, DEFORMATION_STANDART, false},
      {"sans fin", " ISOELAS\n 200000. 0.3\n", DEFORMATION_STANDART, false},
      {"mesure apres la fin", std::string(bloc_iso_dp) + " type_de_deformation DEFORMATION_LOGARITHMIQUE\n",
       DEFORMATION_LOGARITHMIQUE, false},
      {"loi interne thermodependante", bloc_thermo_dp, DEFORMATION_STANDART, true},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    DeformationsPlanesLue l(c.bloc);
    l.Lit();
    ASSERT_NE(l.loi.Loi_associe(), nullptr);
    EXPECT_EQ(l.loi.Loi_associe()->Id_comport(), ISOELAS);
    // the inner law computes in the wrapper's measure
    EXPECT_EQ(l.loi.Loi_associe()->Type_de_deformation(), c.type);
    EXPECT_EQ(l.loi.Id_categorie(), l.loi.Loi_associe()->Id_categorie());
    EXPECT_EQ(l.loi.Id_categorie(), CAT_MECANIQUE);
    EXPECT_EQ(l.loi.Type_de_deformation(), c.type);
    EXPECT_EQ(l.loi.ThermoDependante(), c.thermo);
    // The reader must be left on the line that follows the law's data. In the case "sans fin" this
    // shows that looking for the absent closing keyword does not swallow the next line.
    EXPECT_NE(l.Ligne().find("suite_des_donnees"), std::string::npos) << l.Ligne();
    EXPECT_EQ(l.loi.TestComplet(), 1);
    EXPECT_EQ(l.loi.Dimension_loi(), 2);
    EXPECT_EQ(l.loi.Comportement_3D_CP_DP_1D(), COMP_DEFORMATIONS_PLANES);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(l.loi.New_et_Initialise());
    // The expected value is 0, not the 1 of an unchanged thickness, so it can't be used as a
    // thickness ratio.
    EXPECT_EQ(l.loi.HsurH0(rec.get()), 0.);
  }
}

TEST(LoiDeformationsPlanesLecture, Erreurs)
{
  {
    // This dimension 2 lives only inside its braces. It is gone before the dimension 3 used by the
    // other cases is set below.
    ParaGlob para(2);
    DeformationsPlanesLue l(bloc_iso_dp);
    KV_EXPECT_STOP(l.loi.LectureDonneesParticulieres(l.f.lecteur.get(), l.courbes, l.fonctions),
                   "\n *** erreur : la dimension de l'espace doit etre 3, ");
  }
  ParaGlob para(3);
  {
    // This inner law exists and is read by its name, but it is thermal. It is refused with an
    // exception the caller can catch, whereas the unknown name in the next case stops the program.
    DeformationsPlanesLue l(" LOI_ISO_THERMO\n alphaT= 1.e-5 lambda= 0.2 cp= 1000\nfin_thermique_isotrope\n");
    KV_EXPECT_EXCEPTION(l.loi.LectureDonneesParticulieres(l.f.lecteur.get(), l.courbes, l.fonctions),
                        UtilLecture::ErrNouvelleDonnee,
                        "\n erreur1 en lecture des lois constitutives elementaire d'une loi LoiDeformationsPlanes"
                        "\n la loi lue: LOI_ISO_THERMO n'est pas une loi mecanique, elle fait partie "
                        " de la categorie: " +
                            Nom_categorie_loi_comp(CAT_THERMO_PHYSIQUE));
    // The category is taken from the inner law before the refusal, so a wrapper that has thrown
    // still reports the thermal category.
    EXPECT_EQ(l.loi.Id_categorie(), CAT_THERMO_PHYSIQUE);
  }
  {
    DeformationsPlanesLue l(" ISOELAS3D\n 200000. 0.3\n");
    KV_EXPECT_STOP(l.loi.LectureDonneesParticulieres(l.f.lecteur.get(), l.courbes, l.fonctions),
                   "Erreur : nom de loi de comportement inconnu !: ISOELAS3D");
  }
  {
    LoiDeformationsPlanes loi;
    LesReferences refs;
    LesCourbes1D courbes;
    LesFonctions_nD fonctions(&courbes);
    // A record of the plane-stress wrapper: the inner law is acceptable, only the leading keyword
    // is wrong.
    std::istringstream ent(" LOI_CONTRAINTES_PLANES loi_associe: ISOELAS ");
    KV_EXPECT_STOP(loi.Lecture_base_info_loi(ent, 1, refs, courbes, fonctions),
                   "\n erreur en lecture de la loi : LOI_DEFORMATIONS_PLANES, on attendait le mot cle : "
                   "LOI_DEFORMATIONS_PLANES  et on a lue: LOI_CONTRAINTES_PLANES"
                   "\n LoiDeformationsPlanes::Lecture_base_info_loi(...");
  }
  {
    SaveDP s(nullptr);
    std::istringstream ent(" S_C_Plane ");
    KV_EXPECT_STOP(s.Lecture_base_info(ent, 1),
                   " \n LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes::Lecture_base_info(..");
    KV_EXPECT_STOP(s.Deformation_plastique(),
                   "\n pour l'instant cette option n'est pas implante dans le cas d'une loi"
                   "\n double Loi_comp_abstraite::SaveResul_LoiDeformationsPlanes::Deformation_plastique()");
  }
  KV_EXPECT_STOP(SaveDP(),
                 "\n erreur, le constructeur par defaut ne doit pas etre utilise !"
                 "\n LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes()");
}

// The law's record read back writes the same record; the category and the thermal
// dependence come back from the inner law.
TEST(LoiDeformationsPlanesLecture, RepriseDeLaLoi)
{
  ParaGlob para(3);
  for (const char* bloc : {bloc_iso_dp, bloc_thermo_dp})
  {
    SCOPED_TRACE(bloc);
    DeformationsPlanesLue l(bloc);
    l.Lit();
    const std::string record = RecordLoiDP(l.loi);
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test.
    EXPECT_EQ(record.rfind("\n  LOI_DEFORMATIONS_PLANES  loi_associe: ISOELAS  ", 0), 0u) << record;
    // No block is read into this law, so its inner law, category and thermal dependence can come
    // only from the record.
    LoiDeformationsPlanes relue;
    std::istringstream ent(record);
    LesReferences refs;
    kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, refs, l.courbes, l.fonctions); });
    EXPECT_FALSE(ent.fail());
    // Comparing the texts covers every value the record holds, including those of the inner law
    // that have no accessor here.
    EXPECT_EQ(RecordLoiDP(relue), record);
    EXPECT_EQ(relue.Id_categorie(), CAT_MECANIQUE);
    EXPECT_EQ(relue.ThermoDependante(), l.loi.ThermoDependante());
    EXPECT_EQ(relue.TestComplet(), 1);
    // other cases: the inner law's record only
    std::ostringstream interne;
    // The accessor gives a pointer to const, hence the cast to write the inner law's record. With
    // case 2 the wrapper must add neither its keyword nor the inner law's name.
    const_cast<Loi_comp_abstraite*>(relue.Loi_associe())->Ecriture_base_info_loi(interne, 2);
    EXPECT_EQ(RecordLoiDP(relue, 2), interne.str());
  }
}

TEST(LoiDeformationsPlanesLecture, ReprisePointLueIdentique)
{
  ParaGlob para(3);
  DeformationsPlanesLue l(bloc_iso_dp);
  l.Lit();
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(l.loi.New_et_Initialise());
  ChargeDP(l.loi, *rec);
  const std::string record = RecordPointDP(*rec);
  EXPECT_EQ(record.rfind("\n S_D_Plane  ", 0), 0u) << record;
  EXPECT_NE(record.find(" invarsig: "), std::string::npos);
  // The destination comes from the same law, so it already owns an inner record of the right type
  // to read into.
  std::unique_ptr<Loi_comp_abstraite::SaveResul> relu(l.loi.New_et_Initialise());
  std::istringstream ent(record);
  relu->Lecture_base_info(ent, 1);
  EXPECT_FALSE(ent.fail());
  EXPECT_EQ(RecordPointDP(*relu), record);
  const auto& a = dynamic_cast<const SaveDP&>(*rec);
  const auto& b = dynamic_cast<const SaveDP&>(*relu);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      EXPECT_EQ((*b.l_sigoHH_t)(i, j), (*a.l_sigoHH_t)(i, j));
      // Reading sets the current stress as well as the committed one, so a restarted point begins
      // with both states equal. The invariants and the energy below follow the same rule.
      EXPECT_EQ((*b.l_sigoHH)(i, j), (*b.l_sigoHH_t)(i, j));
    }
  // Guards the comparisons above, which would also hold between two records left at zero.
  EXPECT_NE((*b.l_sigoHH_t)(3, 3), 0.);
  for (int k = 1; k <= 3; ++k)
  {
    EXPECT_EQ(b.invariants_contraintes(k), a.invariants_contraintes_t(k));
    EXPECT_EQ(b.invariants_contraintes_t(k), a.invariants_contraintes_t(k));
  }
  EXPECT_EQ(b.l_energ.EnergieElastique(), a.l_energ_t.EnergieElastique());
  // a record cut in its invariants is refused
  std::istringstream coupe(record.substr(0, record.find(" invarsig: ") + 11));
  // The searched text is 11 characters long, so the cut keeps the keyword and drops every number
  // after it.
  KV_EXPECT_STOP(relu->Lecture_base_info(coupe, 1),
                 " \n LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes::Lecture_base_info(..");
}

TEST(LoiDeformationsPlanesLecture, EnregistrementValideAnnuleCopie)
{
  ParaGlob para(3);
  DeformationsPlanesLue l(bloc_iso_dp);
  l.Lit();
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(l.loi.New_et_Initialise());
  auto& s = dynamic_cast<SaveDP&>(*rec);
  ChargeDP(l.loi, *rec);
  const double s33 = (*s.l_sigoHH_t)(3, 3);
  // a new computation, then roll back: both states are the committed one
  s.l_sigoHH->Coor(3, 3) = 2. * s33;
  // Right after the commit both states are equal, so a rollback that did nothing would pass
  // unnoticed. The current stress and first invariant are therefore spoiled first.
  s.invariants_contraintes(1) = -1.;
  s.TversTdt();
  EXPECT_EQ((*s.l_sigoHH)(3, 3), s33);
  EXPECT_EQ(s.invariants_contraintes(1), s.invariants_contraintes_t(1));
  // a copy shares nothing
  std::unique_ptr<Loi_comp_abstraite::SaveResul> copie(rec->Nevez_SaveResul());
  auto& c = dynamic_cast<SaveDP&>(*copie);
  // The tensors are held through pointers: a copy that duplicated only the pointers would show
  // this 7 in the source too.
  c.l_sigoHH_t->Coor(3, 3) = 7.;
  EXPECT_EQ((*s.l_sigoHH_t)(3, 3), s33);
  EXPECT_NE(c.save_resul_interne, s.save_resul_interne);
  // assigning a record without inner record keeps the destination's
  SaveDP sans(nullptr);
  sans.l_sigoHH_t->Coor(1, 1) = 3.;
  Loi_comp_abstraite::SaveResul* interne = c.save_resul_interne;
  // The stress values are copied, but the null inner pointer is not. Otherwise the destination
  // would lose the inner law's state.
  c = sans;
  EXPECT_EQ(c.save_resul_interne, interne);
  EXPECT_EQ((*c.l_sigoHH_t)(1, 1), 3.);
  // an inner law without record: the point's record has none, its restart record goes
  // from the keyword to the stress
  EXPECT_EQ(RecordPointDP(sans).rfind("\n S_D_Plane    ", 0), 0u);
}

TEST(LoiDeformationsPlanesLecture, GrandeursIndividuelles)
{
  ParaGlob para(3);
  DeformationsPlanesLue l(bloc_iso_dp);
  l.Lit();
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(l.loi.New_et_Initialise());
  ChargeDP(l.loi, *rec);
  const auto& s = dynamic_cast<const SaveDP&>(*rec);
  List_io<TypeQuelconque> liste;
  l.loi.ListeGrandeurs_particulieres(true, liste);
  // One counter per list entry, in the same order as the list, which is why the loop below
  // advances both iterators together.
  std::list<int> decompte(liste.size(), 0);
  l.loi.Grandeur_particuliere(true, liste, rec.get(), decompte);
  bool contrainte = false, energie = false;
  auto id = decompte.begin();
  for (auto it = liste.begin(); it != liste.end(); ++it, ++id)
  {
    const EnumTypeQuelconque e = it->EnuTypeQuelconque().EnumTQ();
    if (e == contrainte_individuelle_a_chaque_loi_a_t)
    {
      auto& t = dynamic_cast<Tab_Grandeur_TenseurHH&>(*it->Grandeur_pointee());
      ASSERT_EQ(t.Taille(), 1);
      const TenseurHH& sig = t.Element(1).RefConteneurTenseur();
      // The output tensor is 3D although the law's own dimension is 2. That is how the stress
      // through the thickness reaches the output.
      EXPECT_EQ(sig.Dimension(), 3);
      EXPECT_EQ(sig(3, 3), (*s.l_sigoHH_t)(3, 3));
      EXPECT_EQ(sig(1, 2), (*s.l_sigoHH_t)(1, 2));
      // The counter has moved from 0 to 1 after this law filled its slot, so another law sharing
      // the list would write to the next one.
      EXPECT_EQ(*id, 1);
      contrainte = true;
    }
    if (e == ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T)
    {
      auto& t = dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee());
      EXPECT_EQ(t(1), s.l_energ_t.EnergieElastique());
      EXPECT_GT(t(1), 0.);
      energie = true;
    }
  }
  // Without these two flags the test would pass on a list lacking the quantities, since the checks
  // in the loop would not run.
  EXPECT_TRUE(contrainte);
  EXPECT_TRUE(energie);
  // listed again (a composite law around it): one more entry each
  l.loi.ListeGrandeurs_particulieres(true, liste);
  // The second listing must enlarge the existing table from 1 to 2 slots, one for each law that
  // will write its stress.
  for (TypeQuelconque& q : liste)
    if (q.EnuTypeQuelconque().EnumTQ() == contrainte_individuelle_a_chaque_loi_a_t)
    {
      EXPECT_EQ(dynamic_cast<Tab_Grandeur_TenseurHH&>(*q.Grandeur_pointee()).Taille(), 2);
    }
}
