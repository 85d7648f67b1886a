// HYPER_EXTERNE_W: reading (registry and inline functions, sortie_post_, the reading
// errors), completeness, copies, the law's restart record, the point record (restart,
// commit and roll back, copies) and the particular quantities.

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ExterneEssai.h"
#include "GabaritConsole.h"
#include "RepertoireTemporaire.h"
#include "KvTestSupport.h"
#include "PointHyperEssai.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/ReferenceNE.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "nodes/LesReferences.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"

namespace {

const std::string inline_mr = std::string("  W_potentiel_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n") + KV_HEXT_MR;

}  // namespace

// The accepted layouts: the function found (registry or inline), sortie_post_, the
// thermo-dependence, the framework's tail, and the record left current (never the next
// material's).
TEST(Hyper_externe_W, Lecture)
{
  struct Cas
  {
    std::string bloc;
    const char* fonction;  // name of the function held
    int sortie_post;
    bool thermo;
    int affichage;
  };
  const Cas cas[] = {
      {"  W_potentiel_fonction_nD: f_MR\n", "f_MR", 0, false, 0},
      {"  W_potentiel_fonction_nD: f_MR  sortie_post_ 1\n", "f_MR", 1, false, 0},
      {"  W_potentiel_fonction_nD: f_temp sortie_post_ 0\n permet_affichage_ 3\n", "f_temp", 0, true, 3},
      {inline_mr + "\n", "_", 0, false, 0},
      {inline_mr + " sortie_post_ 1\n permet_affichage_ 2\n", "_", 1, false, 2},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesExt d(c.bloc);
    Hyper_externe_W loi;
    d.Lit(loi);
    ASSERT_NE(loi.W_potentiel_fonction(), nullptr);
    EXPECT_EQ(loi.W_potentiel_fonction()->NomFonction(), c.fonction);
    EXPECT_EQ(loi.W_potentiel_fonction()->NbComposante(), 9);
    EXPECT_EQ(loi.Sortie_post(), c.sortie_post);
    EXPECT_EQ(loi.ThermoDependante(), c.thermo);
    if (c.affichage != 0)
    {
      EXPECT_EQ(loi.Permet_affichage(), c.affichage);
    }
    EXPECT_EQ(d.Record(), "suite_du_fichier");
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(loi.TestComplet(), 1); }), "");
    // a registry function is the registry's own
    if (std::string(c.fonction) != "_")
    {
      EXPECT_EQ(loi.W_potentiel_fonction(), d.fonctions.Trouve(c.fonction));
    }
  }
}

TEST(Hyper_externe_W, ErreursDeLecture)
{
  // an inline function of three values
  {
    DonneesExt d("  W_potentiel_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= J1\n"
                 "  fct= J1, 1, 2\n  fin_parametres_fonction_expression_litterale_\n");
    Hyper_externe_W loi;
    KV_EXPECT_EXCEPTION(d.Lit_sans_capture(loi), UtilLecture::ErrNouvelleDonnee,
                        "est une fonction vectorielle a   3 composantes alors qu'elle devrait en avoir 9 !");
    EXPECT_EQ(loi.W_potentiel_fonction(), nullptr);
  }
  // a recognised word left on the record after the law's data
  {
    DonneesExt d("  W_potentiel_fonction_nD: f_MR sortie_post_ 1 sortie_post_ 0\n");
    Hyper_externe_W loi;
    KV_EXPECT_EXCEPTION(d.Lit_sans_capture(loi), UtilLecture::ErrNouvelleDonnee,
                        "le mot cle sortie_post_ reste non lu");
  }
  struct Arret
  {
    const char* bloc;
    const char* message;
  };
  const Arret arrets[] = {
      // neither a registered function nor a function kind
      {"  W_potentiel_fonction_nD: ma_fct_nD_W\n", "ma_fct_nD_W"},
      {"  sortie_post_ 1 W_potentiel_fonction_nD: f_MR\n", "W_potentiel_fonction_nD:"},
      {"  W_potentiel_fonction_nD: f_MR sortie_post_ 2\n", "pour l'instant seuls les types 0 a 1 sont implantes"},
  };
  for (const Arret& a : arrets)
  {
    SCOPED_TRACE(a.bloc);
    DonneesExt d(a.bloc);
    Hyper_externe_W loi;
    KV_EXPECT_STOP(d.Lit_sans_capture(loi), a.message);
  }
}

TEST(Hyper_externe_W, IncompleteSansFonction)
{
  Hyper_externe_W loi;
  std::string s;
  s = kvtest::CaptureCout([&] { EXPECT_EQ(loi.TestComplet(), 0); });
  EXPECT_NE(s.find("loi de comportement hyper elastique 3D Hyper_externe_W"), std::string::npos) << s;
  KV_EXPECT_STOP(loi.Module_young_equivalent(TEMPS_tdt, kvtest::DeformationVide(), nullptr),
                 "pour l'instant le module d'Young n'est pas calcule");
}

// A copy of a law with an inline function owns its own copy; one with a registry function
// shares it.
TEST(Hyper_externe_W, CopiesDeLaFonction)
{
  {
    DonneesExt d(inline_mr + "\n");
    auto loi = d.Loi();
    std::unique_ptr<Loi_comp_abstraite> copie(loi->Nouvelle_loi_identique());
    const auto* c = dynamic_cast<Hyper_externe_W*>(copie.get());
    ASSERT_NE(c->W_potentiel_fonction(), nullptr);
    EXPECT_NE(c->W_potentiel_fonction(), loi->W_potentiel_fonction());
    loi.reset();
    EXPECT_EQ(c->W_potentiel_fonction()->NbComposante(), 9);
  }
  {
    DonneesExt d("  W_potentiel_fonction_nD: f_MR\n");
    auto loi = d.Loi();
    std::unique_ptr<Loi_comp_abstraite> copie(loi->Nouvelle_loi_identique());
    EXPECT_EQ(dynamic_cast<Hyper_externe_W*>(copie.get())->W_potentiel_fonction(), d.fonctions.Trouve("f_MR"));
    copie.reset();
    EXPECT_EQ(d.fonctions.Trouve("f_MR")->NbComposante(), 9);
  }
}

// The law's restart record: the tokens, then read back into a fresh law and written again
// identical; a record without function drops an inline one with the warning.
TEST(Hyper_externe_W, RepriseDeLaLoi)
{
  for (const std::string& bloc : {std::string("  W_potentiel_fonction_nD: f_MR sortie_post_ 1\n"),
                                  inline_mr + " sortie_post_ 1\n permet_affichage_ 2\n", inline_mr + "\n"})
  {
    SCOPED_TRACE(bloc);
    DonneesExt d(bloc);
    auto loi = d.Loi();
    std::ostringstream sort;
    loi->Ecriture_base_info_loi(sort, 1);
    const std::string record = sort.str();
    const std::string debut =
        " HYPER_EXTERNE_W  sortie_post_ " + std::to_string(loi->Sortie_post()) + " 1 W_potentiel: ";
    EXPECT_EQ(record.rfind(debut, 0), 0u)
        << record;
    Hyper_externe_W relue;
    LesReferences refs;
    std::istringstream ent(record);
    kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, refs, d.courbes, d.fonctions); });
    EXPECT_FALSE(ent.fail());
    std::ostringstream sort2;
    relue.Ecriture_base_info_loi(sort2, 1);
    EXPECT_EQ(sort2.str(), record);
    EXPECT_EQ(relue.Sortie_post(), loi->Sortie_post());
    ASSERT_NE(relue.W_potentiel_fonction(), nullptr);
    EXPECT_EQ(relue.W_potentiel_fonction()->NomFonction(), loi->W_potentiel_fonction()->NomFonction());
    // cas 2: the common data only
    std::ostringstream sort3;
    loi->Ecriture_base_info_loi(sort3, 2);
    EXPECT_EQ(sort3.str().find("HYPER_EXTERNE_W"), std::string::npos);
  }
  // a record without function
  {
    DonneesExt d(inline_mr + "\n");
    auto loi = d.Loi();
    Hyper_externe_W vide;
    std::ostringstream sort;
    vide.Ecriture_base_info_loi(sort, 1);
    EXPECT_EQ(sort.str().rfind(" HYPER_EXTERNE_W  sortie_post_ 0 0 W_potentiel:  ", 0), 0u) << sort.str();
    LesReferences refs;
    std::istringstream ent(sort.str());
    const std::string s =
        kvtest::CaptureCout([&] { loi->Lecture_base_info_loi(ent, 1, refs, d.courbes, d.fonctions); });
    EXPECT_NE(s.find("on supprime la fonction potentiel"), std::string::npos) << s;
    EXPECT_EQ(loi->W_potentiel_fonction(), nullptr);
  }
  // another law's record
  {
    Hyper_externe_W loi;
    LesReferences refs;
    LesCourbes1D courbes;
    LesFonctions_nD fonctions(&courbes);
    std::istringstream ent(" MOONEY_RIVLIN_3D  sortie_post_ 0 ");
    KV_EXPECT_STOP(loi.Lecture_base_info_loi(ent, 1, refs, courbes, fonctions),
                   "on attendait le mot cle : HYPER_EXTERNE_W");
  }
}

// The point record: with and without the stored values, written, read back and written
// again identical at 17 digits; commit, roll back and copies.
TEST(Hyper_externe_W, RecordDuPoint)
{
  for (int post : {0, 1})
  {
    SCOPED_TRACE(post);
    SaveResulHyper_externe_W s(post);
    EXPECT_EQ(s.Avec_vecteurs(), post == 1);
    EXPECT_EQ(s.Avec_potentiel(), post == 1);
    s.module_compressibilite = 123.45678901234567;
    if (post == 1)
    {
      for (int k = 1; k <= 9; ++k)
        (*s.fonction_potentiel)(k) = 0.1 * k + 1e-13;
      for (int k = 1; k <= 3; ++k)
      {
        (*s.invar_B)(k) = 3. + k / 7.;
        (*s.invar_J)(k) = 3. - k / 11.;
      }
      s.invP->potentiel = 0.123456789012345678;
    }
    std::ostringstream sort;
    s.Ecriture_base_info(sort, 1);
    const std::string record = sort.str();
    EXPECT_NE(record.find("\n dat_Hyper_externe_W: " + std::string(post ? " 1 \n fonction_potentiel " : " 0 ")),
              std::string::npos)
        << record;
    EXPECT_NE(record.find(" module_compressibilite 123.45678901234567"), std::string::npos) << record;
    SaveResulHyper_externe_W relu(1 - post);
    std::istringstream ent(record);
    relu.Lecture_base_info(ent, 1);
    EXPECT_FALSE(ent.fail());
    std::ostringstream sort2;
    relu.Ecriture_base_info(sort2, 1);
    EXPECT_EQ(sort2.str(), record);
    EXPECT_EQ(relu.Avec_vecteurs(), post == 1);
    EXPECT_EQ(relu.module_compressibilite_t, relu.module_compressibilite);
    if (post == 1)
    {
      EXPECT_EQ((*relu.fonction_potentiel_t)(9), (*s.fonction_potentiel)(9));
    }
  }
  // commit, roll back, copy taken between
  SaveResulHyper_externe_W s(1);
  s.module_compressibilite = 5.;
  (*s.invar_J)(1) = 3.5;
  s.TdtversT();
  s.module_compressibilite = 7.;
  (*s.invar_J)(1) = 3.7;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> copie(s.Nevez_SaveResul());
  auto& c = dynamic_cast<SaveResulHyper_externe_W&>(*copie);
  EXPECT_EQ(c.module_compressibilite, 7.);
  c.TversTdt();
  EXPECT_EQ(c.module_compressibilite, 5.);
  EXPECT_EQ((*c.invar_J)(1), 3.5);
  EXPECT_EQ(s.module_compressibilite, 7.);
  // assignment from a record without vectors deletes them
  SaveResulHyper_externe_W sans(0);
  sans.module_compressibilite = 2.;
  c = sans;
  EXPECT_FALSE(c.Avec_vecteurs());
  EXPECT_EQ(c.module_compressibilite, 2.);
  c = s;
  ASSERT_TRUE(c.Avec_vecteurs());
  EXPECT_EQ((*c.invar_J)(1), 3.7);
  // a damaged record: vectors of the wrong size
  SaveResulHyper_externe_W r(1);
  std::istringstream ent(
      "\n dat_sp_hyperelas:  1  potent= 0  avec_para_taille= 1 Vecteur  taille= 1 0 "
      "\n dat_Hyper_externe_W:  1 \n fonction_potentiel Vecteur  taille= 2 0 0 \n invar_B Vecteur  taille= 3 0 0 0"
      " invar_J Vecteur  taille= 3 0 0 0 module_compressibilite 1");
  KV_EXPECT_STOP(r.Lecture_base_info(ent, 1), "tailles des vecteurs incorrectes");
}

// The nine quantities: declared once per point, each slot filled from its record; the
// invariants and the function's values need sortie_post, and asking for them switches it
// on with the warning.
TEST(Hyper_externe_W, GrandeursParticulieres)
{
  DonneesExt d("  W_potentiel_fonction_nD: f_MR\n permet_affichage_ 1\n");
  auto loi = d.Loi();
  List_io<TypeQuelconque> li;
  loi->ListeGrandeurs_particulieres(false, li);
  loi->ListeGrandeurs_particulieres(false, li);
  ASSERT_EQ(li.size(), 9u);
  EXPECT_EQ(li.back().EnuTypeQuelconque().EnumTQ(), FCT_POTENTIEL_ND);
  EXPECT_EQ(dynamic_cast<Tab_Grandeur_Vecteur&>(*li.back().Grandeur_pointee()).Taille(), 2);
  EXPECT_EQ(dynamic_cast<Tab_Grandeur_scalaire_double&>(*li.front().Grandeur_pointee()).Taille(), 2);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s0(loi->New_et_Initialise());
  auto& rec = dynamic_cast<SaveResulHyper_externe_W&>(*s0);
  EXPECT_FALSE(rec.Avec_vecteurs());
  rec.module_compressibilite = 42.;
  std::list<int> decal(li.size(), 1);
  const std::string s = kvtest::CaptureCout([&] { loi->Grandeur_particuliere(false, li, s0.get(), decal); });
  EXPECT_NE(s.find("on met arbitrairement sortie_post_ = 1"), std::string::npos) << s;
  EXPECT_EQ(loi->Sortie_post(), 1);
  EXPECT_TRUE(rec.Avec_vecteurs());
  for (int n : decal)
    EXPECT_EQ(n, 2);
  auto it = li.begin();
  EXPECT_EQ(dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee())(2), 42.);
  ++it;
  EXPECT_EQ(dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee())(2), 0.);
  (*rec.invar_J)(2) = 3.25;
  (*rec.fonction_potentiel)(3) = 0.145;
  std::list<int> decal2(li.size(), 0);
  loi->Grandeur_particuliere(false, li, s0.get(), decal2);
  std::advance(it, 5);  // INVAR_J2
  EXPECT_EQ(it->EnuTypeQuelconque().EnumTQ(), INVAR_J2);
  EXPECT_EQ(dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee())(1), 3.25);
  EXPECT_EQ(dynamic_cast<Tab_Grandeur_Vecteur&>(*li.back().Grandeur_pointee()).Element(1).ConteneurVecteur()(3), 0.145);
  // a quantity of another law is left alone, its counter unchanged
  List_io<TypeQuelconque> autre;
  Tableau<double> un(1);
  autre.push_back(TypeQuelconque(E_YOUNG, SIG11, Tab_Grandeur_scalaire_double(un)));
  std::list<int> d3(1, 0);
  loi->Grandeur_particuliere(false, autre, s0.get(), d3);
  EXPECT_EQ(d3.front(), 0);
}

// Through the material registry: the law's record and a computed point record (sortie_post
// included) written, read back into the restarted law's own record, written again
// identical.
TEST(Hyper_externe_W, RepriseParLeRegistre)
{
  FichierCourbes f(std::string(fonctions_hext) +
                   "choix_materiaux\nE_tout gomme\nmateriaux\ngomme HYPER_EXTERNE_W\n"
                   "  W_potentiel_fonction_nD: f_MR sortie_post_ 1\nmasse_volumique\n");
  std::map<std::string, int> noms{{"cube", 1}};
  LesReferences refs;
  refs.MiseAJourMap(noms);
  refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  LesLoisDeComp lois;
  kvtest::CaptureCout([&] {
    fonctions.Lecture(*f.lecteur);
    lois.LecturelesLoisDeComp(*f.lecteur, refs, courbes, fonctions);
  });
  auto* loi = dynamic_cast<Hyper_externe_W*>(lois.PtLoi_abstraite("gomme"));
  ASSERT_NE(loi, nullptr);
  std::ostringstream sort;
  lois.Ecriture_base_info(sort, 1);
  const std::string record = sort.str();
  LesLoisDeComp relues;
  std::istringstream ent(record);
  kvtest::CaptureCout([&] { relues.Lecture_base_info(ent, 1, refs, courbes, fonctions); });
  std::ostringstream sort2;
  relues.Ecriture_base_info(sort2, 1);
  EXPECT_EQ(sort2.str(), record);
  auto* relue = dynamic_cast<Hyper_externe_W*>(relues.PtLoi_abstraite("gomme"));
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->Sortie_post(), 1);
  // a point record after a computation
  std::string point;
  {
    PointLoiExt pl(*loi);
    PointHyper p(G_biais, GradientH(cisaillement, 0.3));
    Tenseur3HH sig;
    SigmaH(*loi, p, sig);
    ASSERT_TRUE(pl.rec->Avec_vecteurs());
    std::ostringstream s;
    pl.rec->Ecriture_base_info(s, 1);
    point = s.str();
  }
  std::unique_ptr<Loi_comp_abstraite::SaveResul> r(relue->New_et_Initialise());
  std::istringstream ent2(point);
  r->Lecture_base_info(ent2, 1);
  std::ostringstream s2;
  r->Ecriture_base_info(s2, 1);
  EXPECT_EQ(s2.str(), point);
  EXPECT_NE(point.find(" potent= "), std::string::npos) << point;
}

// The help template, short and long: the title, the example record, the nine values and
// the variables explained in the long one, the family's comment on sortie_post_.
TEST(Hyper_externe_W, Gabarit)
{
  RepertoireTemporaire rep;
  for (const char* reponse : {"o\n", "n\n"})
  {
    SCOPED_TRACE(reponse);
    Hyper_externe_W loi;
    const GabaritConsole g = Execute_gabarit(reponse, [&](UtilLecture& e) { loi.Info_commande_LoisDeComp(e); });
    EXPECT_EQ(g.sorties, 0);
    EXPECT_NE(g.fichier.find("\n# |... loi hyper elastique 3D Hyper_externe_W                       .. |"),
              std::string::npos)
        << g.fichier;
    EXPECT_NE(g.fichier.find("\n   W_potentiel_fonction_nD:  ma_fct_nD_W  "), std::string::npos);
    EXPECT_NE(g.fichier.find("\n# ex: sortie_post_ 1 "), std::string::npos);
    const bool long_ = *reponse == 'n';
    EXPECT_EQ(g.fichier.find("(9) -> W_v_J3J3") != std::string::npos, long_);
    EXPECT_EQ(g.fichier.find("INVAR_J3 -> J3") != std::string::npos, long_);
  }
}
