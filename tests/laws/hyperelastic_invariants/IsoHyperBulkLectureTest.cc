// Reading, restart and help template of the volumetric laws ISOHYPERBULK3 and
// ISOHYPERBULK_GENE: the accepted layouts, the reading errors, a recognised word left on a
// record, the material that follows an inline curve, the restart record through the
// material registry and the potential curve bound again from its name.

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "BulkEssai.h"
#include "FichierCourbes.h"
#include "GabaritConsole.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"

namespace {

// The material registry reading the curves above then choix_materiaux (references E_tout,
// E_b, E_c of mesh 1) and materiaux from contenu.
struct RegistreBulk
{
  explicit RegistreBulk(const std::string& contenu) : f(std::string(courbes_bulk) + contenu)
  {
    refs.MiseAJourMap(noms_maillages);
    for (const char* nom : {"E_tout", "E_b", "E_c"})
      refs.Ajout_reference(new ReferenceNE(nom, 1, 2));
    kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
  }
  void Lit()
  {
    kvtest::CaptureCout([&] { lois.LecturelesLoisDeComp(*f.lecteur, refs, courbes, fonctions); });
  }
  std::string Reprise() const
  {
    std::ostringstream sort;
    lois.Ecriture_base_info(sort, 1);
    return sort.str();
  }
  // Reads record into relue; returns relue's record.
  std::string Relit(const std::string& record, LesLoisDeComp& relue)
  {
    std::istringstream ent(record);
    kvtest::CaptureCout([&] { relue.Lecture_base_info(ent, 1, refs, courbes, fonctions); });
    std::ostringstream sort;
    relue.Ecriture_base_info(sort, 1);
    return sort.str();
  }
  FichierCourbes f;
  std::map<std::string, int> noms_maillages{{"cube", 1}};
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesLoisDeComp lois;
};

}  // namespace

// The accepted layouts of ISOHYPERBULK3: the curves found, the thermo-dependence, the
// level, the record left current for the framework (its optional records read).
TEST(IsoHyperBulk3, Lecture)
{
  struct Cas
  {
    const char* bloc;
    const char* courbe_T;  // name of F_K_T, "" when none
    const char* courbe_V;
    int sortie_post;
    bool regularisation;
    int affichage;  // the law's own display level read by the framework
  };
  const Cas cas[] = {
      {"  160000\n", "", "", 0, false, 0},
      {"  160000 K_thermo_dependant_ cT K_V_dependant_ gV sortie_post_ 1\n", "cT", "gV", 1, false, 0},
      {"  160000 K_V_dependant_ deux avec_regularisation_ 1.e-12\n permet_affichage_ 3\n", "", "deux", 0, true, 3},
      // an inline temperature curve ends its record: the next one still the law's...
      {"  160000 K_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP\n K_V_dependant_ gV sortie_post_ 1\n"
       " permet_affichage_ 2\n",
       "_", "gV", 1, false, 2},
      {"  160000 K_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP\n sortie_post_ 1\n", "_", "", 1, false, 0},
      // ... or the framework's
      {"  160000 K_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP\n permet_affichage_ 4\n", "_", "", 0, false, 4},
      // an inline g(V) stays on its record
      {"  160000 K_V_dependant_ CPL1D DdlP 0. 1. 2. 3. FdlP sortie_post_ 1\n", "", "_", 1, false, 0},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesBulk d("ISOHYPERBULK3", c.bloc);
    IsoHyperBulk3 loi;
    d.Lit(loi);
    EXPECT_EQ(loi.K_lu(), 160000.);
    EXPECT_EQ(loi.Courbe_F_K_T() ? loi.Courbe_F_K_T()->NomCourbe() : std::string(), c.courbe_T);
    EXPECT_EQ(loi.Courbe_F_K_V() ? loi.Courbe_F_K_V()->NomCourbe() : std::string(), c.courbe_V);
    if (*c.courbe_T != '\0' && *c.courbe_T != '_')
    {
      EXPECT_EQ(loi.Courbe_F_K_T(), d.courbes.Trouve(c.courbe_T));
    }
    EXPECT_EQ(loi.ThermoDependante(), *c.courbe_T != '\0');
    EXPECT_EQ(loi.Sortie_post(), c.sortie_post);
    EXPECT_EQ(loi.Avec_regularisation(), c.regularisation);
    EXPECT_EQ(loi.Permet_affichage(), c.affichage == 0 ? ParaGlob::NiveauImpression() : c.affichage);
    EXPECT_NE(d.Record().find("suite_du_fichier"), std::string::npos) << d.Record();
    int complet = 0;
    kvtest::CaptureCout([&] { complet = loi.TestComplet(); });
    EXPECT_EQ(complet, 1);
  }
}

// The accepted layouts of ISOHYPERBULK_GENE.
TEST(IsoHyperBulk_gene, Lecture)
{
  struct Cas
  {
    const char* bloc;
    const char* courbe_V;
    const char* courbe_T;
    int sortie_post;
    int affichage;
  };
  const Cas cas[] = {
      {"  omega_V= cW\n", "cW", "", 0, 0},
      {"  omega_V= cW omega_thermo_dependant_ cT sortie_post_ 1\n", "cW", "cT", 1, 0},
      {"  omega_V= CPL1D DdlP 0. 0. 2. 1. FdlP\n omega_thermo_dependant_ cT sortie_post_ 1\n", "_", "cT", 1, 0},
      {"  omega_V= CPL1D DdlP 0. 0. 2. 1. FdlP\n permet_affichage_ 3\n", "_", "", 0, 3},
      {"  omega_V= cW omega_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP\n sortie_post_ 1\n", "cW", "_", 1, 0},
      {"  omega_V= CPL1D DdlP 0. 0. 2. 1. FdlP\n omega_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP\n"
       " permet_affichage_ 2\n",
       "_", "_", 0, 2},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesBulk d("ISOHYPERBULK_GENE", c.bloc);
    IsoHyperBulk_gene loi;
    d.Lit(loi);
    ASSERT_NE(loi.Courbe_F_w_V(), nullptr);
    EXPECT_EQ(loi.Courbe_F_w_V()->NomCourbe(), c.courbe_V);
    EXPECT_EQ(loi.Nom_F_w_V(), c.courbe_V);
    EXPECT_EQ(loi.Courbe_F_w_T() ? loi.Courbe_F_w_T()->NomCourbe() : std::string(), c.courbe_T);
    EXPECT_EQ(loi.ThermoDependante(), *c.courbe_T != '\0');
    EXPECT_EQ(loi.Sortie_post(), c.sortie_post);
    EXPECT_EQ(loi.Permet_affichage(), c.affichage == 0 ? ParaGlob::NiveauImpression() : c.affichage);
    EXPECT_NE(d.Record().find("suite_du_fichier"), std::string::npos) << d.Record();
  }
}

// Reading errors: the two errors of each law, a recognised word left on a record (after
// an inline curve, or after the options), each naming what is wrong.
TEST(IsoHyperBulkVolumiques, ErreursDeLecture)
{
  struct Cas
  {
    const char* cle;
    const char* bloc;
    const char* message;
  };
  const Cas cas[] = {
      {"ISOHYPERBULK3", "  160000 K_V_dependant_ gV K_thermo_dependant_ cT\n",
       "\n erreur en lecture de la thermodependance de K, on aurait du lire le mot cle K_thermo_dependant_ suivi du "
       "nom d'une courbe de charge ou de la courbe elle meme et on a lue: K_V_dependant_"},
      {"ISOHYPERBULK3", "  160000 sortie_post_ 1 K_V_dependant_ gV\n",
       "\n erreur en lecture de la dependance de K a V, on aurait du lire le mot cle K_V_dependant_ suivi du nom "
       "d'une courbe de charge ou de la courbe elle meme et on a lue: sortie_post_"},
      {"ISOHYPERBULK3", "  160000 K_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP K_V_dependant_ gV\n",
       "\n erreur en lecture: le mot cle K_V_dependant_ reste non lu sur la ligne"},
      {"ISOHYPERBULK3", "  160000 K_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP sortie_post_ 1\n",
       "sortie_post_"},
      {"ISOHYPERBULK3", "  160000 K_V_dependant_ gV K_V_dependant_ deux\n",
       "\n erreur en lecture: le mot cle K_V_dependant_ reste non lu sur la ligne"},
      {"ISOHYPERBULK_GENE", "  cW\n", "\n erreur en lecture du mot cle omega_V= , on a lu: cW !! "},
      {"ISOHYPERBULK_GENE", "  omega_V= cW sortie_post_ 1 omega_thermo_dependant_ cT\n",
       "\n erreur en lecture de la thermodependance de omega, on aurait du lire le mot cle omega_thermo_dependant_ "
       "suivi du nom d'une courbe de charge ou de la courbe elle meme et on a lue: sortie_post_"},
      {"ISOHYPERBULK_GENE", "  omega_V= CPL1D DdlP 0. 0. 2. 1. FdlP sortie_post_ 1\n", "sortie_post_"},
      {"ISOHYPERBULK_GENE", "  omega_V= CPL1D DdlP 0. 0. 2. 1. FdlP omega_thermo_dependant_ cT\n",
       "\n erreur en lecture: le mot cle omega_thermo_dependant_ reste non lu sur la ligne"},
      {"ISOHYPERBULK_GENE", "  omega_V= cW omega_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP sortie_post_ 1\n",
       "sortie_post_"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesBulk d(c.cle, c.bloc);
    std::unique_ptr<LoiAbstraiteGeneral> loi(LesLoisDeComp::Def_loi(c.cle));
    KV_EXPECT_EXCEPTION(loi->LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.message);
  }
}

// A material that follows a block ending with an inline curve is read (it used to be
// taken for the law's options record, its first data record then lost).
TEST(IsoHyperBulkVolumiques, MateriauSuivantApresCourbeInterne)
{
  const char* const blocs[] = {
      "m1 ISOHYPERBULK3\n  160000 K_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP\n",
      "m1 ISOHYPERBULK_GENE\n  omega_V= CPL1D DdlP 0. 0. 2. 1. FdlP\n",
      "m1 ISOHYPERBULK_GENE\n  omega_V= cW omega_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP\n",
  };
  for (const char* bloc : blocs)
  {
    SCOPED_TRACE(bloc);
    ParaGlob para(3);
    RegistreBulk r(std::string("choix_materiaux\n E_tout m1\n nom_mail= cube E_tout m2\nmateriaux\n") + bloc +
                   "m2 ISOHYPERBULK3\n  250000 sortie_post_ 1\nmasse_volumique\n");
    r.Lit();
    ASSERT_EQ(r.lois.TabLoi().Taille(), 2);
    auto* m2 = dynamic_cast<IsoHyperBulk3*>(r.lois.PtLoi_abstraite("m2"));
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m2->K_lu(), 250000.);
    EXPECT_EQ(m2->Sortie_post(), 1);
    EXPECT_NE(r.f.lecteur->ligne_filtree.find("masse_volumique"), std::string::npos);
  }
}

// Restart records through the material registry, read back and written again identical:
// registry curves bound again from their names, inline curves rebuilt, the options and
// the level restored, the thermo-dependence set again.
TEST(IsoHyperBulkVolumiques, RepriseParLeRegistre)
{
  ParaGlob para(3);
  RegistreBulk r(
      "choix_materiaux\n E_tout a\n E_b b\n E_c c\nmateriaux\n"
      "a ISOHYPERBULK3\n  160000.123456789 K_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP\n"
      "  K_V_dependant_ gV limite_inf_Qeps_ 1e-4 limite_inf_bIIb_ 5e-9 avec_regularisation_ 1.e-11 sortie_post_ 1\n"
      "b ISOHYPERBULK_GENE\n  omega_V= cW omega_thermo_dependant_ cT sortie_post_ 1\n"
      "c ISOHYPERBULK_GENE\n  omega_V= CPL1D DdlP 0. 0. 2. 1. FdlP\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n"
      "masse_volumique\n");
  r.Lit();
  const std::string record = r.Reprise();
  EXPECT_NE(record.find("  module_dilatation 160000.12345678901  F_K_T  1 _ CPL1D "), std::string::npos) << record;
  EXPECT_NE(record.find(" F_w_V  1 cW "), std::string::npos) << record;
  LesLoisDeComp relue;
  EXPECT_EQ(r.Relit(record, relue), record);
  auto* a = dynamic_cast<IsoHyperBulk3*>(relue.PtLoi_abstraite("a"));
  auto* b = dynamic_cast<IsoHyperBulk_gene*>(relue.PtLoi_abstraite("b"));
  auto* c = dynamic_cast<IsoHyperBulk_gene*>(relue.PtLoi_abstraite("c"));
  ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr);
  EXPECT_EQ(a->K_lu(), 160000.123456789);
  ASSERT_NE(a->Courbe_F_K_T(), nullptr);
  EXPECT_EQ(a->Courbe_F_K_T()->NomCourbe(), "_");
  EXPECT_EQ(a->Courbe_F_K_V(), r.courbes.Trouve("gV"));
  EXPECT_TRUE(a->ThermoDependante());
  EXPECT_EQ(a->Sortie_post(), 1);
  EXPECT_TRUE(a->Avec_regularisation());
  EXPECT_EQ(a->Fact_regularisation(), 1.e-11);
  EXPECT_EQ(a->Limite_inf_Qeps(), 1e-4);
  EXPECT_EQ(a->Limite_inf_bIIb(), 5e-9);
  EXPECT_EQ(b->Courbe_F_w_V(), r.courbes.Trouve("cW"));
  EXPECT_EQ(b->Nom_F_w_V(), "cW");
  EXPECT_EQ(b->Courbe_F_w_T(), r.courbes.Trouve("cT"));
  EXPECT_TRUE(b->ThermoDependante());
  EXPECT_EQ(b->Sortie_post(), 1);
  ASSERT_NE(c->Courbe_F_w_V(), nullptr);
  EXPECT_EQ(c->Courbe_F_w_V()->NomCourbe(), "_");
  EXPECT_EQ(c->Courbe_F_w_T(), nullptr);
  EXPECT_FALSE(c->ThermoDependante());
  EXPECT_EQ(c->Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
  // the laws read back compute as the laws read
  const HyperD::Invariant inv(0., 1.15, 0., 0.);
  for (const char* nom : {"a", "b", "c"})
  {
    auto* lue = dynamic_cast<Hyper3D*>(r.lois.PtLoi_abstraite(nom));
    auto* rel = dynamic_cast<Hyper3D*>(relue.PtLoi_abstraite(nom));
    EXPECT_EQ(lue->PoGrenoble_et_VV(0., inv).EVV, rel->PoGrenoble_et_VV(0., inv).EVV) << nom;
  }
}

// A restart record without the potential curve: a law that knows the name of its
// registry curve is bound to it again; a law that never knew it is incomplete, and a
// computation with it stops naming the law.
TEST(IsoHyperBulk_gene, RepriseSansLaCourbeDuPotentiel)
{
  DonneesBulk d("ISOHYPERBULK_GENE", "  omega_V= cW sortie_post_ 1\n");
  IsoHyperBulk_gene loi;
  d.Lit(loi);
  IsoHyperBulk_gene sans;
  std::ostringstream sort;
  sans.Ecriture_base_info_loi(sort, 1);
  EXPECT_NE(sort.str().find(" F_w_V  0 "), std::string::npos) << sort.str();
  LesReferences refs;
  {
    std::istringstream ent(sort.str());
    kvtest::CaptureCout([&] { loi.Lecture_base_info_loi(ent, 1, refs, d.courbes, d.fonctions); });
  }
  EXPECT_EQ(loi.Courbe_F_w_V(), d.courbes.Trouve("cW"));
  EXPECT_EQ(loi.Sortie_post(), 0);
  int complet = 0;
  kvtest::CaptureCout([&] { complet = loi.TestComplet(); });
  EXPECT_EQ(complet, 1);
  IsoHyperBulk_gene neuve;
  {
    std::istringstream ent(sort.str());
    kvtest::CaptureCout([&] { neuve.Lecture_base_info_loi(ent, 1, refs, d.courbes, d.fonctions); });
  }
  EXPECT_EQ(neuve.Courbe_F_w_V(), nullptr);
  kvtest::CaptureCout([&] { complet = neuve.TestComplet(); });
  EXPECT_EQ(complet, 0);
  KV_EXPECT_STOP(neuve.PoGrenoble(0., HyperD::Invariant(0., 1.1, 0., 0.)),
                 "\n *** erreur loi ISOHYPERBULK_GENE : la fonction omega(V) n'est pas definie ");
}

// The help templates, with the short and the long answer: the example block they write
// reads back through the law's reader.
TEST(IsoHyperBulkVolumiques, Gabarits)
{
  RepertoireTemporaire rep;
  for (const char* cle : {"ISOHYPERBULK3", "ISOHYPERBULK_GENE"})
    for (const char* reponse : {"o\n", "n\n"})
    {
      SCOPED_TRACE(std::string(cle) + " " + reponse);
      ParaGlob para(3);
      std::unique_ptr<LoiAbstraiteGeneral> loi(LesLoisDeComp::Def_loi(cle));
      const GabaritConsole g = Execute_gabarit(reponse, [&](UtilLecture& e) { loi->Info_commande_LoisDeComp(e); });
      EXPECT_EQ(g.sorties, 0);
      EXPECT_NE(g.fichier.find(std::string("\n# .......  loi de comportement 3D hyperelastique isotrope ") + cle +
                               "  ........"),
                std::string::npos)
          << g.fichier;
      EXPECT_NE(g.fichier.find(" sortie_post_ 1 "), std::string::npos);
      EXPECT_EQ(g.fichier.find("limite_inf_Qeps_") != std::string::npos, *reponse == 'n');
      // the example record, with the curve courbe2 it names, read by the law
      const std::size_t debut = g.fichier.find(std::string(cle) + "  ........");
      const std::size_t ligne = g.fichier.find("\n     ", debut);
      ASSERT_NE(ligne, std::string::npos);
      const std::string exemple = g.fichier.substr(ligne + 1, g.fichier.find('\n', ligne + 1) - ligne - 1);
      DonneesBulk d(cle, exemple + "\n");
      std::unique_ptr<LoiAbstraiteGeneral> lue(LesLoisDeComp::Def_loi(cle));
      d.Lit(*lue);
      EXPECT_NE(d.Record().find("suite_du_fichier"), std::string::npos) << d.Record();
      int complet = 0;
      kvtest::CaptureCout([&] { complet = lue->TestComplet(); });
      EXPECT_EQ(complet, 1);
    }
}
