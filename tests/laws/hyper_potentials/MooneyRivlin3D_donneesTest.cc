// MOONEY_RIVLIN_3D data: the accepted layouts of its block (options after r, after the
// function block, curves of the temperature), the reading errors, completeness, copies,
// the restart record of the law (sortie_post kept) and of its points, and the outputs
// POTENTIEL and PARA_LOI_TYPE_MOONEY (either request switches sortie_post on).

#include <list>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "GabaritConsole.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "MooneyEssai.h"
#include "PointHyperEssai.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/Courbe1D.h"
#include "laws/framework/LesLoisDeComp.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "nodes/LesReferences.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"

namespace {

std::string Reprise_mr(MooneyRivlin3D& loi)
{
  std::ostringstream s;
  loi.Ecriture_base_info_loi(s, 1);
  return s.str();
}

// Reading that must fail with a reading error; what it printed.
std::string Lecture_refusee_mr(const std::string& bloc)
{
  DonneesMR d(bloc);
  MooneyRivlin3D loi;
  bool leve = false;
  const std::string dit = kvtest::CaptureCout([&] {
    try
    {
      loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions);
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      leve = (e.code == -1);
    }
  });
  EXPECT_TRUE(leve) << bloc << "\n" << dit;
  return dit;
}

}  // namespace

// The layouts the reader accepts; the record after the block (the next material) is left
// current.
TEST(MooneyRivlin3DLecture, DispositionsAcceptees)
{
  struct Cas
  {
    const char* bloc;
    int type;
    bool courbure;
    int sortie_post;
    bool thermo;
  };
  const Cas cas[] = {
      {" C01= 0.0167 C10= 0.145 K= 100\n", 1, false, 0, false},
      {" C01= 0.0167 C10= 0.145 K= 100 type_potvol_ 3 avec_courbure_ a_courbure= 94 r_courbure= 1.24\n"
       " sortie_post_ 1\n",
       3, true, 1, false},
      // options after r stay on their record
      {" C01= 0.0167 C10= 0.145 K= 100 avec_courbure_ a_courbure= 94 r_courbure= 1.24 sortie_post_ 1\n", 1, true, 1,
       false},
      {" C01= 0.0167 C10= 0.145 K= 100 type_potvol_ 4 sortie_post_ 1\n", 4, false, 1, false},
      {" C01= 0.0167 C10= 0.145 K= 100 avec_courbure_ a_courbure= 94 r_courbure= 1.24 avec_nD_\n K_nD= f17\n"
       " fin_parametres_avec_nD_ sortie_post_ 1\n",
       1, true, 1, false},
      {" C01= 0.0167 C10= 0.145 K= 100 avec_nD_\n C10_nD= f2T\n fin_parametres_avec_nD_\n sortie_post_ 1\n", 1, false, 1,
       true},
      {" C01= C01_thermo_dependant_ c10T\n C10= 0.145 K= K_thermo_dependant_ kT\n type_potvol_ 4\n", 4, false, 0, true},
      {" C01= 0.0167 C10= 0.145 K= 100 avec_courbure_ a_courbure= 94 r_courbure= r_thermo_dependant_ kT\n"
       " sortie_post_ 1\n",
       1, true, 1, true},
  };
  for (const Cas& c : cas)
  {
    DonneesMR d(c.bloc);
    MooneyRivlin3D loi;
    d.Lit(loi);
    EXPECT_EQ(loi.Type_potvol(), c.type) << c.bloc;
    EXPECT_EQ(loi.Avec_courbure(), c.courbure) << c.bloc;
    EXPECT_EQ(loi.Sortie_post(), c.sortie_post) << c.bloc;
    EXPECT_EQ(loi.ThermoDependante(), c.thermo) << c.bloc;
    EXPECT_EQ(d.Record().find("m2 ISOELAS"), 0u) << c.bloc << " -> " << d.Record();
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(loi.TestComplet(), 1) << c.bloc; }), "");
  }
  DonneesMR d(" C01= 0.0167 C10= 0.145 K= 100 avec_courbure_ a_courbure= 94 r_courbure= 1.24 avec_nD_\n K_nD= f17\n"
              " C01_nD= f2\n fin_parametres_avec_nD_\n");
  MooneyRivlin3D loi;
  d.Lit(loi);
  EXPECT_EQ(loi.C01_lu(), 0.0167);
  EXPECT_EQ(loi.C10_lu(), 0.145);
  EXPECT_EQ(loi.K_lu(), 100.);
  EXPECT_EQ(loi.A_courbure(), 94.);
  EXPECT_EQ(loi.R_courbure(), 1.24);
  ASSERT_NE(loi.K_nD_(), nullptr);
  EXPECT_EQ(loi.K_nD_()->NomFonction(), "f17");
  ASSERT_NE(loi.C01_nD_(), nullptr);
  EXPECT_EQ(loi.C10_nD_(), nullptr);
  // type 2 is accepted with a warning
  DonneesMR d2(" C01= 0.0167 C10= 0.145 K= 100 type_potvol_ 2\n");
  MooneyRivlin3D loi2;
  EXPECT_NE(d2.Lit(loi2).find("type_potvol_ 2"), std::string::npos);
  EXPECT_EQ(loi2.Type_potvol(), 2);
}

TEST(MooneyRivlin3DLecture, ErreursDeLecture)
{
  struct Cas
  {
    const char* bloc;
    const char* message;
  };
  const Cas cas[] = {
      {" C01 0.0167 C10= 0.145 K= 100\n", "on attendait la chaine C01= et on a lu: C01"},
      {" C01= 0.0167 C10= 0.145 K 100\n", "erreur 5   "},
      {" C01= 0.0167 C10= 0.145 K= 100 type_potvol_ 5\n", "**erreur8 MooneyRivlin3D::LectureDonneesParticulieres (...**"},
      // a_courbure= must follow on the same record
      {" C01= 0.0167 C10= 0.145 K= 100 avec_courbure_\n a_courbure= 94 r_courbure= 1.24\n",
       "**erreur10 MooneyRivlin3D::LectureDonneesParticulieres (...**"},
      {" C01= 0.0167 C10= 0.145 K= 100 avec_courbure_ a_courbure= 94 r= 1.24\n", "**erreur11"},
      {" C01= 0.0167 C10= 0.145 K= 100 avec_nD_\n X_nD= f17\n fin_parametres_avec_nD_\n",
       "le mot cle  K_nD= ou C01_nD= ou C10_nD=  et on a lu: X_nD="},
      // a keyword left unread on a record the reader leaves is named
      {" C01= 0.0167 C10= 0.145 K= 100\n sortie_post_ 1 avec_nD_\n", "le mot cle avec_nD_ reste non lu"},
      {" C01= 0.0167 C10= 0.145 K= 100 sortie_post_ 1 type_potvol_ 2\n", "**erreur7 MooneyRivlin3D"},
      {" C01= 0.0167 C10= 0.145 K= 100 avec_nD_\n K_nD= f17 sortie_post_ 1\n fin_parametres_avec_nD_\n",
       "le mot cle sortie_post_ reste non lu"},
      {" C01= 0.0167 C10= 0.145 K= 100 avec_nD_\n K_nD= f17\n sortie_post_ 1 fin_parametres_avec_nD_\n",
       "le mot cle sortie_post_ reste non lu"},
  };
  for (const Cas& c : cas)
  {
    const std::string dit = Lecture_refusee_mr(c.bloc);
    EXPECT_NE(dit.find(c.message), std::string::npos) << c.bloc << "\n" << dit;
  }
  // sortie_post_ beyond 0..1 stops the run
  DonneesMR d(" C01= 0.0167 C10= 0.145 K= 100 sortie_post_ 2\n");
  MooneyRivlin3D loi;
  KV_EXPECT_STOP(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                 "erreur en lecture du parametre sortie_post_");
}

TEST(MooneyRivlin3DLecture, CompletudeEtCopie)
{
  MooneyRivlin3D vide;
  const std::string dit = kvtest::CaptureCout([&] { EXPECT_EQ(vide.TestComplet(), 0); });
  for (const char* c : {"C01", "C10", "K"})
    EXPECT_NE(dit.find(std::string(" \n le coefficient ") + c +
                       " de la loi de MooneyRivlin n'est pas defini pour la loi MOONEY_RIVLIN_3D\n"),
              std::string::npos)
        << c << dit;
  EXPECT_NE(dit.find(" \n loi de comportement hyper elastique 3D de type mooney rivlin "), std::string::npos);
  // a copy owns its inline curve: the original outlives it, the copy outlives the original
  DonneesMR d(" C01= 0.0167 C10= C10_thermo_dependant_ COURBEPOLYNOMIALE\n  debut_coef= 0.145 0.00145 fin_coef\n"
              " K= 100\n");
  auto loi = std::make_unique<MooneyEssai>();
  d.Lit(*loi);
  ASSERT_NE(loi->C10_temperature_(), nullptr);
  EXPECT_EQ(loi->C10_temperature_()->NomCourbe(), "_");
  EXPECT_EQ(loi->K_lu(), 100.);
  {
    std::unique_ptr<Loi_comp_abstraite> copie(loi->Nouvelle_loi_identique());
    EXPECT_NE(dynamic_cast<MooneyRivlin3D&>(*copie).C10_temperature_(), loi->C10_temperature_());
  }
  MooneyEssai copie(*loi);
  loi.reset();
  copie.Temperature(100.);
  EXPECT_NEAR(copie.Module_young_equivalent(TEMPS_tdt, kvtest::DeformationVide(), nullptr), 6. * (0.29 + 0.0167),
              1e-14);
}

// The law's record read back by another law and written again identical, at 17 digits,
// with curves, functions, the stiffening term and sortie_post; a record without
// " sortie_post= " still reads.
TEST(MooneyRivlin3DReprise, RecordDeLaLoi)
{
  const char* const blocs[] = {
      " C01= 0.0167 C10= 0.1450000001 K= 100.00000000000001\n",
      " C01= C01_thermo_dependant_ c10T\n C10= 0.145 K= 100 type_potvol_ 4 avec_courbure_ a_courbure= 94"
      " r_courbure= r_thermo_dependant_ kT\n sortie_post_ 1\n",
      " C01= 0.0167 C10= 0.145 K= 100 type_potvol_ 3 avec_nD_\n K_nD= f17\n C01_nD= f2\n C10_nD= f2T\n"
      " fin_parametres_avec_nD_\n sortie_post_ 1\n",
  };
  for (const char* bloc : blocs)
  {
    DonneesMR d(bloc);
    MooneyRivlin3D loi;
    d.Lit(loi);
    const std::string e1 = Reprise_mr(loi);
    EXPECT_EQ(e1.rfind("\n  C01= ", 0), 0u) << e1;
    MooneyRivlin3D lue;
    std::istringstream in(e1);
    LesReferences refs;
    lue.Lecture_base_info_loi(in, 1, refs, d.courbes, d.fonctions);
    EXPECT_EQ(Reprise_mr(lue), e1);
    EXPECT_EQ(lue.Sortie_post(), loi.Sortie_post()) << bloc;
    EXPECT_EQ(lue.ThermoDependante(), loi.ThermoDependante()) << bloc;
    EXPECT_EQ(lue.Type_potvol(), loi.Type_potvol()) << bloc;
    EXPECT_EQ(lue.Avec_courbure(), loi.Avec_courbure()) << bloc;
    // written before sortie_post was kept: the same law with sortie_post 0
    const std::size_t p = e1.find(" sortie_post= ");
    ASSERT_NE(p, std::string::npos);
    std::string ancien = e1;
    ancien.erase(p, std::string(" sortie_post= 1 ").size());
    MooneyRivlin3D vieux;
    std::istringstream in2(ancien);
    vieux.Lecture_base_info_loi(in2, 1, refs, d.courbes, d.fonctions);
    EXPECT_EQ(vieux.Sortie_post(), 0) << ancien;
    EXPECT_EQ(vieux.Type_potvol(), loi.Type_potvol()) << ancien;
  }
  DonneesMR d(blocs[0]);
  MooneyRivlin3D loi;
  d.Lit(loi);
  EXPECT_NE(Reprise_mr(loi).find("\n  C01= 0 0.0167  non_C01_nD   C10= 0 0.1450000001  non_C10_nD   K= 0 "
                                 "100.00000000000001  non_K_nD  typ_pot= 1  avec_courbure= 0 sortie_post= 0 "),
            std::string::npos)
      << Reprise_mr(loi);
  std::istringstream faux(" C10= 0 0.145");
  LesReferences refs;
  KV_EXPECT_STOP(loi.Lecture_base_info_loi(faux, 1, refs, d.courbes, d.fonctions),
                 "\n erreur en lecture du parametres C01 de la loi de mooney rivlin 3D on devait lire C01= avant le "
                 "premier parametre  et on a lue: C10=");
}

// The point record: " 0   sans_para " without storage; with it, written at 17 digits, read
// back and written again identical, t and t+dt equal; sizes checked.
TEST(MooneyRivlin3DReprise, RecordDuPoint)
{
  SaveResulHyper_W_gene_3D vide;
  std::ostringstream e0;
  vide.Ecriture_base_info(e0, 1);
  EXPECT_EQ(e0.str(), "\n dat_sp_hyperelas:  0   sans_para ");
  SaveResulHyper_W_gene_3D plein(3);
  plein.invP->potentiel = 0.1234567890123456789;
  (*plein.para_loi)(1) = 100.;
  (*plein.para_loi)(2) = 0.0167;
  (*plein.para_loi)(3) = 1. / 3.;
  std::ostringstream e1;
  plein.Ecriture_base_info(e1, 2);
  EXPECT_EQ(e1.str().rfind("\n dat_sp_hyperelas:  1  potent= 0.12345678901234568  avec_para_taille= 3 Vecteur", 0),
            0u)
      << e1.str();
  for (SaveResulHyper_W_gene_3D* cible : {new SaveResulHyper_W_gene_3D(), new SaveResulHyper_W_gene_3D(3)})
  {
    std::unique_ptr<SaveResulHyper_W_gene_3D> r(cible);
    std::istringstream in(e1.str());
    r->Lecture_base_info(in, 2);
    std::ostringstream e2;
    r->Ecriture_base_info(e2, 2);
    EXPECT_EQ(e2.str(), e1.str());
    EXPECT_EQ(r->invP_t->potentiel, r->invP->potentiel);
    EXPECT_EQ((*r->para_loi_t)(3), 1. / 3.);
    // " 0   sans_para " read into a full record removes its storage
    std::istringstream in0(e0.str());
    r->Lecture_base_info(in0, 1);
    EXPECT_FALSE(r->Avec_potentiel());
    EXPECT_FALSE(r->Avec_para());
  }
  // a size the record cannot take
  SaveResulHyper_W_gene_3D r3(3);
  std::istringstream faux("dat_sp_hyperelas: 0 avec_para_taille= 4 Vecteur taille= 4 1 2 3 4");
  KV_EXPECT_STOP(r3.Lecture_base_info(faux, 1), "taille des parametres 4 incorrecte");
  std::istringstream enorme("dat_sp_hyperelas: 0 avec_para_taille= 1000000000");
  SaveResulHyper_W_gene_3D r0;
  KV_EXPECT_STOP(r0.Lecture_base_info(enorme, 1), "taille des parametres 1000000000 incorrecte");
  std::istringstream sans_etiquette("dat_sp_hyper: 0 sans_para");
  KV_EXPECT_STOP(r0.Lecture_base_info(sans_etiquette, 1), "on ne trouve pas le mot cle: dat_sp_hyperelas: ");
}

// POTENTIEL and PARA_LOI_TYPE_MOONEY: declared, stored by the computation, read by the
// output; asked while sortie_post is 0, either switches it on with the warning.
TEST(MooneyRivlin3DSorties, GrandeursParticulieres)
{
  for (EnumTypeQuelconque demande : {POTENTIEL, PARA_LOI_TYPE_MOONEY})
  {
    auto loi = LoiMR(" C01= 0.0167 C10= 0.145 K= 100\n");
    ASSERT_EQ(loi->Sortie_post(), 0);
    std::list<EnumTypeQuelconque> li{demande, Q_EPS};
    loi->Activation_stockage_grandeurs_quelconques(li);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec;
    const std::string dit = kvtest::CaptureCout([&] { rec.reset(loi->New_et_Initialise()); });
    EXPECT_NE(dit.find("on met arbitrairement sortie_post_ = 1"), std::string::npos) << dit;
    EXPECT_EQ(loi->Sortie_post(), 1);
    auto& s = dynamic_cast<SaveResulHyper_W_gene_3D&>(*rec);
    ASSERT_TRUE(s.Avec_potentiel());
    ASSERT_TRUE(s.Avec_para());
    EXPECT_EQ(s.para_loi->Taille(), 3);
    // a computation fills both
    PointHyper p(I3h, GradientH(uniaxial, 1.2));
    Tenseur3HH sig;
    loi->IndiqueSaveResult(rec.get());
    SigmaH(*loi, p, sig);
    s.TdtversT();
    List_io<TypeQuelconque> liTQ;
    loi->ListeGrandeurs_particulieres(false, liTQ);
    loi->ListeGrandeurs_particulieres(false, liTQ);  // a second law of the element: a second slot
    std::list<int> decal(liTQ.size(), 0);
    loi->Grandeur_particuliere(false, liTQ, rec.get(), decal);
    for (TypeQuelconque& q : liTQ)
    {
      if (q.EnuTypeQuelconque().EnumTQ() == POTENTIEL)
      {
        auto& t = dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee());
        ASSERT_EQ(t.Taille(), 2);
        EXPECT_EQ(t(1), s.invP->potentiel);
        EXPECT_GT(t(1), 0.);
      }
      else
      {
        auto& t = dynamic_cast<Tab_Grandeur_Vecteur&>(*q.Grandeur_pointee());
        ASSERT_EQ(t.Taille(), 2);
        EXPECT_EQ(t.Element(2).ConteneurVecteur().Taille(), 3);
        const Vecteur& v = t.Element(1).ConteneurVecteur();
        ASSERT_EQ(v.Taille(), 3);
        EXPECT_EQ(v(1), 100.);
        EXPECT_EQ(v(2), 0.0167);
        EXPECT_EQ(v(3), 0.145);
      }
    }
    for (int n : decal) EXPECT_EQ(n, 1);
    // the record's map follows the commit
    auto& m = *s.Map_type_quelconque();
    ASSERT_EQ(m.count(demande), 1u);
    if (demande == POTENTIEL)
      EXPECT_EQ(*dynamic_cast<Grandeur_scalaire_double&>(*m.at(demande).Grandeur_pointee()).ConteneurDouble(),
                s.invP->potentiel);
    else
      EXPECT_EQ(dynamic_cast<Grandeur_Vecteur&>(*m.at(demande).Grandeur_pointee()).ConteneurVecteur()(3), 0.145);
  }
  // an output asked at the output stage, without any request before
  auto loi = LoiMR(" C01= 0.0167 C10= 0.145 K= 100\n");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  List_io<TypeQuelconque> liTQ;
  loi->ListeGrandeurs_particulieres(false, liTQ);
  std::list<int> decal(liTQ.size(), 0);
  const std::string dit = kvtest::CaptureCout([&] { loi->Grandeur_particuliere(false, liTQ, rec.get(), decal); });
  EXPECT_NE(dit.find("on met arbitrairement sortie_post_ = 1"), std::string::npos);
  EXPECT_EQ(loi->Sortie_post(), 1);
  EXPECT_TRUE(dynamic_cast<SaveResulHyper_W_gene_3D&>(*rec).Avec_para());
}

// Through the registry: the law created by its keyword, read, computed at a point; its
// record and the point's read back by laws and points of the registry and written again
// identical, sortie_post included.
TEST(MooneyRivlin3DReprise, ParLeRegistre)
{
  DonneesMR d(" C01= 0.0167 C10= 0.145 K= 100 type_potvol_ 3 avec_courbure_ a_courbure= 0.6 r_courbure= 1.24"
              " sortie_post_ 1\n");
  std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi("MOONEY_RIVLIN_3D"));
  auto& loi = dynamic_cast<MooneyRivlin3D&>(*l);
  kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions); });
  ASSERT_EQ(loi.Sortie_post(), 1);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi.New_et_Initialise());
  loi.IndiqueSaveResult(rec.get());
  PointHyper p(G_biais, GradientH(cisaillement, 0.3));
  DSigmaH(loi, p);
  rec->TdtversT();
  std::ostringstream e_loi, e_pt;
  loi.Ecriture_base_info_loi(e_loi, 1);
  rec->Ecriture_base_info(e_pt, 1);

  std::unique_ptr<LoiAbstraiteGeneral> l2(LesLoisDeComp::Def_loi("MOONEY_RIVLIN_3D"));
  auto& lue = dynamic_cast<MooneyRivlin3D&>(*l2);
  std::istringstream in_loi(e_loi.str());
  LesReferences refs;
  lue.Lecture_base_info_loi(in_loi, 1, refs, d.courbes, d.fonctions);
  EXPECT_EQ(lue.Sortie_post(), 1);
  std::ostringstream e_loi2;
  lue.Ecriture_base_info_loi(e_loi2, 1);
  EXPECT_EQ(e_loi2.str(), e_loi.str());
  // the restarted law gives its points their storage, and a point reads its record back
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec2(lue.New_et_Initialise());
  std::istringstream in_pt(e_pt.str());
  rec2->Lecture_base_info(in_pt, 1);
  std::ostringstream e_pt2;
  rec2->Ecriture_base_info(e_pt2, 1);
  EXPECT_EQ(e_pt2.str(), e_pt.str());
  auto& s2 = dynamic_cast<SaveResulHyper_W_gene_3D&>(*rec2);
  ASSERT_TRUE(s2.Avec_potentiel());
  EXPECT_GT(s2.invP->potentiel, 0.);
  EXPECT_EQ((*s2.para_loi)(3), 0.145);
  // the restarted law computes the same stress
  Tenseur3HH s1, s2s;
  SigmaH(loi, p, s1);
  lue.IndiqueSaveResult(rec2.get());
  SigmaH(lue, p, s2s);
  EXPECT_EQ(EcartMax(VersMat(s1), VersMat(s2s)), 0.);
}

// The command-file template: at the end of input the standard form, on "n" the exhaustive
// one; the family's lines on sortie_post_; its example reads back as the law's block.
TEST(MooneyRivlin3DLecture, GabaritDeCommande)
{
  ParaGlob para(3);
  RepertoireTemporaire rep;
  for (const char* reponse : {"", "n\n"})
  {
    MooneyRivlin3D loi;
    const GabaritConsole g = Execute_gabarit(reponse, [&](UtilLecture& lec) { loi.Info_commande_LoisDeComp(lec); });
    EXPECT_EQ(g.sorties, 0);
    EXPECT_NE(g.console.find("\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? "),
              std::string::npos);
    EXPECT_NE(g.fichier.find("\n# |......  loi de comportement hyper elastique 3D de type mooney rivlin .......    |"
                             "\n# |                   .. trois coefficients C01 et C10  ..                         |"),
              std::string::npos);
    EXPECT_NE(g.fichier.find("\n   C01= 0.0167    C10= 0.145  K= 100   "), std::string::npos);
    EXPECT_NE(g.fichier.find("\n#  faut la presence du mot cle: sortie_post_ suivi de 1, par defaut sa valeur est 0 "),
              std::string::npos);
    EXPECT_EQ(g.fichier.find("\n#      a_courbure= 94 r_courbure= 1.24 ") != std::string::npos, *reponse == 'n')
        << reponse;
  }
  auto lue = LoiMR("   C01= 0.0167    C10= 0.145  K= 100   \n");
  EXPECT_EQ(lue->C10_lu(), 0.145);
  EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(lue->TestComplet(), 1); }), "");
}
