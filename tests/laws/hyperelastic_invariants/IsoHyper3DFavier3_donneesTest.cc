// ISOHYPER3DFAVIER3 data: reading and its refusals, completeness, restart records of the law
// and of the point, the point record's parameter vectors, equivalent moduli, the output
// quantity PARA_LOI_FAVIER, the guards of the potential, allocations once warm.

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Favier3Essai.h"
#include "GabaritConsole.h"
#include "NombreAllocations.h"
#include "RepertoireTemporaire.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "nodes/LesReferences.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

using Fav3 = IsoHyper3DFavier3;

// The law's restart record (cas 1).
std::string Reprise_loi_f3(Fav3& loi)
{
  std::ostringstream s;
  loi.Ecriture_base_info_loi(s, 1);
  return s.str();
}

// Reading that must fail with a reading error; what it printed.
std::string Lecture_refusee_f3(const std::string& bloc)
{
  DonneesFavier3 d(bloc);
  std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi("ISOHYPER3DFAVIER3"));
  bool leve = false;
  const std::string dit = kvtest::CaptureCout([&] {
    try
    {
      l->LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions);
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      leve = (e.code == -1);
    }
  });
  EXPECT_TRUE(leve) << bloc;
  return dit;
}

}  // namespace

// The accepted layouts: four values, the phase record, functions named or inline, the
// family's options at the end of the last record; the next material is not read.
TEST(IsoHyper3DFavier3, Lecture)
{
  {
    DonneesFavier3 d(bloc_favier3);
    auto loi = d.Loi();
    EXPECT_EQ(loi->Para(Fav3::iK), 160000.);
    EXPECT_EQ(loi->Para(Fav3::iQor), 150.);
    EXPECT_EQ(loi->Para(Fav3::imur), 17000.);
    EXPECT_EQ(loi->Para(Fav3::imu_inf), 220.);
    EXPECT_FALSE(loi->Avec_phase());
    EXPECT_EQ(d.f.lecteur->ligne_filtree.find("suite"), 0u) << d.f.lecteur->ligne_filtree;
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(loi->TestComplet(), 1); }), "");
  }
  {
    // anything after avec_phase on its record is ignored; the options on the phase record
    DonneesFavier3 d(" 160000 150 17000 220 avec_phase quoi\n 0.25 0.4 0.3 0.5 sortie_post_ 1\n");
    auto loi = d.Loi();
    EXPECT_TRUE(loi->Avec_phase());
    EXPECT_EQ(loi->NQor(), 0.25);
    EXPECT_EQ(loi->GammaQor(), 0.4);
    EXPECT_EQ(loi->N_mu_inf(), 0.3);
    EXPECT_EQ(loi->Gamma_mu_inf(), 0.5);
    EXPECT_EQ(loi->Sortie_post(), 1);
    EXPECT_EQ(d.f.lecteur->ligne_filtree.find("suite"), 0u);
  }
  {
    DonneesFavier3 d(" 160000 150 mur_fonction_nD: f_mur mu_inf_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                     "  un_argument= temps_courant\n  fct= 220+temps_courant\n"
                     "  fin_parametres_fonction_expression_litterale_\n");
    auto loi = d.Loi();
    ASSERT_NE(loi->Fct_para(Fav3::imur), nullptr);
    EXPECT_EQ(loi->Fct_para(Fav3::imur)->NomFonction(), "f_mur");
    ASSERT_NE(loi->Fct_para(Fav3::imu_inf), nullptr);
    EXPECT_EQ(loi->Fct_para(Fav3::imu_inf)->NomFonction(), "_");
    EXPECT_TRUE(loi->ThermoDependante());  // f_mur has TEMP
    const std::string affiche = kvtest::CaptureCout([&] { loi->Affiche(); });
    EXPECT_NE(affiche.find(" \n loi de comportement 3D hyperelastique isotrope favier3 : ISOHYPER3DFAVIER3"
                           " paramètres : \n K= 160000 Qor= 150\n mur fonction nD:  mur_fonction_nD: f_mur"),
              std::string::npos)
        << affiche;
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(loi->TestComplet(), 1); }), "");
    // the copy owns a copy of the inline function and shares the named one
    std::unique_ptr<Loi_comp_abstraite> copie(loi->Nouvelle_loi_identique());
    auto* c = dynamic_cast<Fav3*>(copie.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Fct_para(Fav3::imur), loi->Fct_para(Fav3::imur));
    EXPECT_NE(c->Fct_para(Fav3::imu_inf), loi->Fct_para(Fav3::imu_inf));
    EXPECT_EQ(c->Fct_para(Fav3::imu_inf)->NomFonction(), "_");
    const std::string reprise = Reprise_loi_f3(*loi);
    EXPECT_EQ(Reprise_loi_f3(*c), reprise);
    // the original destroyed, the copy keeps its function
    loi.reset();
    EXPECT_EQ(Reprise_loi_f3(*c), reprise);
  }
  {
    // an inline function last: the options on its closing record, the next material kept
    DonneesFavier3 d(" 160000 150 17000 mu_inf_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                     "  un_argument= temps_courant\n  fct= 220+temps_courant\n"
                     "  fin_parametres_fonction_expression_litterale_ sortie_post_ 1\n");
    auto loi = d.Loi();
    ASSERT_NE(loi->Fct_para(Fav3::imu_inf), nullptr);
    EXPECT_EQ(loi->Para(Fav3::imur), 17000.);
    EXPECT_EQ(loi->Sortie_post(), 1);
    EXPECT_EQ(d.f.lecteur->ligne_filtree.find("suite"), 0u) << d.f.lecteur->ligne_filtree;
    // and with the phase announced on that record
    DonneesFavier3 dp(" 160000 150 17000 mu_inf_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                      "  un_argument= temps_courant\n  fct= 220+temps_courant\n"
                      "  fin_parametres_fonction_expression_litterale_ avec_phase\n 0.25 0.4 0.3 0.5 sortie_post_ 1\n");
    auto lp = dp.Loi();
    EXPECT_TRUE(lp->Avec_phase());
    EXPECT_EQ(lp->Gamma_mu_inf(), 0.5);
    EXPECT_EQ(lp->Sortie_post(), 1);
    EXPECT_EQ(dp.f.lecteur->ligne_filtree.find("suite"), 0u) << dp.f.lecteur->ligne_filtree;
  }
  for (const char* bloc : {" 160000 150 17000 220 limite_inf_Qeps_ 1.e-4 limite_inf_bIIb_ 5.e-9"
                           " avec_regularisation_ 1.e-12 sortie_post_ 1\n"})
  {
    DonneesFavier3 d(bloc);
    auto loi = d.Loi();
    EXPECT_EQ(loi->Sortie_post(), 1);
    const std::string r = Reprise_loi_f3(*loi);
    EXPECT_NE(r.find(" avec_regularisation 9.9999999999999998e-13"), std::string::npos) << r;
    EXPECT_NE(r.find(" limite_inf_Qeps= 0.0001 limite_inf_bIIb= 5.0000000000000001e-09"), std::string::npos) << r;
  }
}

// Refusals: a parameter the potential divides by not positive, a value missing, an inline
// function of two components, a family option left on the parameter record of a law with
// phase (it would be lost).
TEST(IsoHyper3DFavier3, LecturesRefusees)
{
  struct Cas
  {
    const char* bloc;
    const char* message;
  };
  const Cas cas[] = {
      {" 160000 150 0 220\n", "loi ISOHYPER3DFAVIER3 : le coefficient mur 0 doit etre strictement positif"},
      {" 160000 -150 17000 220\n", "loi ISOHYPER3DFAVIER3 : le coefficient Qor -150 doit etre strictement positif"},
      {" -160000 150 17000 220\n", "loi ISOHYPER3DFAVIER3 : le coefficient K -160000 doit etre strictement positif"},
      {" 160000 150 17000\n", "erreur en lecture du parametre mu_inf"},
      {" 160000 150 mur_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n"
       "  fct= 1, 2\n  fin_parametres_fonction_expression_litterale_\n 220\n",
       "\n**erreur06** \nIsoHyper3DFavier3::LectureDonneesParticulieres(..."},
      {" 160000 150 17000 220 avec_phase sortie_post_ 1\n 0.25 0.4 0.25 0.4\n",
       "le mot cle sortie_post_ reste non lu sur la ligne"},
  };
  for (const Cas& c : cas)
  {
    const std::string dit = Lecture_refusee_f3(c.bloc);
    EXPECT_NE(dit.find(c.message), std::string::npos) << c.bloc << "\n" << dit;
  }
}

// A parameter read as exactly the unset mark is not defined; just above, it is.
TEST(IsoHyper3DFavier3, Completude)
{
  auto non = LoiFavier3(" 1e-16 150 17000 220\n");
  const std::string dit = kvtest::CaptureCout([&] { EXPECT_EQ(non->TestComplet(), 0); });
  EXPECT_NE(dit.find(" \n Le parametre K n'est pas defini pour  la loi ISOHYPER3DFAVIER3\n"), std::string::npos) << dit;
  auto oui = LoiFavier3(" 2e-16 150 17000 220\n");
  EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(oui->TestComplet(), 1); }), "");
  Fav3 vide;
  const std::string dit2 = kvtest::CaptureCout([&] { EXPECT_EQ(vide.TestComplet(), 0); });
  for (const char* p : {" K ", " Qor ", " mur ", " mu_inf "})
    EXPECT_NE(dit2.find(std::string(" \n Le parametre") + p), std::string::npos) << p;
}

// The law's record: one header token, reals at 17 digits, functions and phase; read back
// by a law of the registry and written again to the same text.
TEST(IsoHyper3DFavier3, RepriseDeLaLoi)
{
  const char* const blocs[] = {
      " 160000.1 150 17000 220\n",
      " 160000 Qor_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n"
      "  fct= 150+temps_courant\n  fin_parametres_fonction_expression_litterale_\n"
      " mur_fonction_nD: f_mur 220 avec_phase\n 0.25 0.4 0.25 0.4 sortie_post_ 1\n",
  };
  for (const char* bloc : blocs)
  {
    DonneesFavier3 d(bloc);
    auto loi = d.Loi();
    const std::string e1 = Reprise_loi_f3(*loi);
    EXPECT_EQ(e1.rfind(" ISOHYPER3DFAVIER3,thermodependance= ", 0), 0u) << e1;
    std::unique_ptr<LoiAbstraiteGeneral> lue(LesLoisDeComp::Def_loi("ISOHYPER3DFAVIER3"));
    std::istringstream in(e1);
    LesReferences refs;
    lue->Lecture_base_info_loi(in, 1, refs, d.courbes, d.fonctions);
    std::ostringstream e2;
    lue->Ecriture_base_info_loi(e2, 1);
    EXPECT_EQ(e2.str(), e1);
    auto* f = dynamic_cast<Fav3*>(lue.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Avec_phase(), loi->Avec_phase());
    EXPECT_EQ(f->Sortie_post(), loi->Sortie_post());
    EXPECT_EQ(f->ThermoDependante(), loi->ThermoDependante());
  }
  auto loi = LoiFavier3(" 160000.1 150 17000 220\n");
  EXPECT_NE(Reprise_loi_f3(*loi).find(
                " ISOHYPER3DFAVIER3,thermodependance= 0  module_K  2 160000.10000000001 seuil  2 150"
                "  pente_origine  2 17000 pente_infini  2 220 avec_phase 0"),
            std::string::npos)
      << Reprise_loi_f3(*loi);
  // an unknown kind of parameter stops the reading
  Fav3 autre;
  std::istringstream faux(" ISOHYPER3DFAVIER3,thermodependance= 0  module_K  3 1.");
  LesReferences refs;
  DonneesFavier3 d(bloc_favier3);
  KV_EXPECT_STOP(autre.Lecture_base_info_loi(faux, 1, refs, d.courbes, d.fonctions),
                 "\n erreur type 3 non prevu, pour l'instant, les types  reconnus sont uniquement: 1 c-a-d K fonction nD,"
                 "   2 K une valeur fixe \n IsoHyper3DFavier3::Lecture_base_info_loi(...");
}

// The point record: without function no vectors (" sans_para "); with one the vectors,
// filled by the computation, committed and rolled back, written and read back; a record
// " sans_para " read into a record with vectors removes them.
TEST(IsoHyper3DFavier3, EnregistrementDuPoint)
{
  auto sans = LoiFavier3();
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s0(sans->New_et_Initialise());
  auto* r0 = dynamic_cast<Fav3::SaveResulIsoHyper3DFavier3*>(s0.get());
  ASSERT_NE(r0, nullptr);
  EXPECT_FALSE(r0->Avec_para());
  EXPECT_FALSE(r0->Avec_post());  // sortie_post 0 and no output asked: nothing stored
  std::ostringstream e0;
  r0->Ecriture_base_info(e0, 1);
  EXPECT_EQ(e0.str(), "\n dat_sp_hyperelas:  0   sans_para ");
  // with sortie_post the base part holds its stored values
  auto post = LoiFavier3(" 160000 150 17000 220 sortie_post_ 1\n");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> sp(post->New_et_Initialise());
  EXPECT_TRUE(dynamic_cast<Fav3::SaveResulIsoHyper3DFavier3&>(*sp).Avec_post());

  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? new ParaGlob(3) : nullptr);
  DonneesFavier3 d(" 160000 150 mur_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n"
                   "  fct= 17000*(1+temps_courant)\n  fin_parametres_fonction_expression_litterale_\n 220\n");
  auto loi = d.Loi();
  const DefVideF3 def;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi->New_et_Initialise());
  auto* r = dynamic_cast<Fav3::SaveResulIsoHyper3DFavier3*>(s.get());
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->Avec_para());
  for (int i = 1; i <= 4; ++i) EXPECT_EQ((*r->para_loi_tdt)(i), -ConstMath::trespetit);
  loi->IndiqueSaveResult(r);
  // no value at the point yet: the function with zero arguments
  PointFavier p(I3f, Base_de(Cisaillement(0.3)));
  EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_tdt, def, r),
                   3. * 160000. * 17220. / (160000. + 17220.));
  ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 0.5);
  Tenseur3HH sig;
  SigmaF(*loi, p, sig);
  EXPECT_EQ((*r->para_loi_tdt)(3), 17000. * 1.5);
  EXPECT_EQ((*r->para_loi_tdt)(1), 160000.);
  EXPECT_EQ((*r->para_loi_t)(3), -ConstMath::trespetit);
  r->TdtversT();
  EXPECT_EQ((*r->para_loi_t)(3), 17000. * 1.5);
  const double G = 17000. * 1.5 + 220.;
  EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_t, def, r),
                   3. * 160000. * G / (160000. + G));
  EXPECT_DOUBLE_EQ(loi->Module_compressibilite_equivalent(TEMPS_tdt, def, r),
                   160000. / 3.);
  ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 1.);
  SigmaF(*loi, p, sig);
  EXPECT_EQ((*r->para_loi_tdt)(3), 34000.);
  r->TversTdt();
  EXPECT_EQ((*r->para_loi_tdt)(3), 17000. * 1.5);
  // the output quantity
  List_io<TypeQuelconque> li;
  loi->ListeGrandeurs_particulieres(false, li);
  sans->ListeGrandeurs_particulieres(false, li);
  Tab_Grandeur_Vecteur* tab = nullptr;
  for (TypeQuelconque& q : li)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(PARA_LOI_FAVIER))
      tab = dynamic_cast<Tab_Grandeur_Vecteur*>(q.Grandeur_pointee());
  ASSERT_NE(tab, nullptr);
  ASSERT_EQ(tab->Taille(), 2);
  std::list<int> decal(li.size(), 0);
  loi->Grandeur_particuliere(false, li, r, decal);
  sans->Grandeur_particuliere(false, li, r0, decal);
  EXPECT_EQ(tab->Element(1).ConteneurVecteur()(3), 17000. * 1.5);
  EXPECT_EQ(tab->Element(2).ConteneurVecteur()(3), 0.);
  // restart of the point record
  for (int cas = 1; cas <= 2; ++cas)
  {
    std::ostringstream e1;
    r->Ecriture_base_info(e1, cas);
    EXPECT_NE(e1.str().find(" avec_para Vecteur  taille= 4 160000 150 25500 220 "), std::string::npos) << e1.str();
    Fav3::SaveResulIsoHyper3DFavier3 lu;
    std::istringstream in(e1.str());
    lu.Lecture_base_info(in, cas);
    std::ostringstream e2;
    lu.Ecriture_base_info(e2, cas);
    EXPECT_EQ(e2.str(), e1.str());
    ASSERT_TRUE(lu.Avec_para());
    EXPECT_EQ((*lu.para_loi_t)(3), 25500.);
  }
  std::istringstream in0(e0.str());
  r->Lecture_base_info(in0, 1);
  EXPECT_FALSE(r->Avec_para());
  ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 0.);
}

// A mur that a function makes zero at a point, a volume ratio not positive, a non-finite
// strain: the point stops with the law's non-convergence exception naming the law.
TEST(IsoHyper3DFavier3, GardesDuPotentiel)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? new ParaGlob(3) : nullptr);
  DonneesFavier3 d(" 160000 150 mur_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n"
                   "  fct= 17000*(1-temps_courant)\n  fin_parametres_fonction_expression_litterale_\n 220\n");
  auto loi = d.Loi();
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi->New_et_Initialise());
  loi->IndiqueSaveResult(s.get());
  PointFavier p(I3f, Base_de(Cisaillement(0.3)));
  Tenseur3HH sig;
  ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 0.5);
  SigmaF(*loi, p, sig);
  ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 1.);
  KV_EXPECT_EXCEPTION(SigmaF(*loi, p, sig), ErrNonConvergence_loiDeComportement,
                      "\n *** erreur loi ISOHYPER3DFAVIER3: mur devrait etre strictement positif, il vaut 0");
  KV_EXPECT_EXCEPTION(DSigmaF(*loi, p), ErrNonConvergence_loiDeComportement, "mur devrait etre strictement positif");
  ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 0.);
  auto cst = LoiFavier3();
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s2(cst->New_et_Initialise());
  cst->IndiqueSaveResult(s2.get());
  HyperD::Invariant inv;
  inv.V = -0.1;
  KV_EXPECT_EXCEPTION(cst->PoGrenoble(0.01, inv), ErrNonConvergence_loiDeComportement,
                      "\n *** erreur loi ISOHYPER3DFAVIER3: le rapport de volume V= -0.1");
  inv.V = 1.;
  KV_EXPECT_EXCEPTION(cst->PoGrenoble(std::nan(""), inv), ErrNonConvergence_loiDeComportement, "Qeps n'est pas un nombre fini");
}

// HsurH0 and the equivalent moduli of constant parameters: E = 3 K G / (K + G) with the
// law's bulk modulus K/3.
TEST(IsoHyper3DFavier3, Modules)
{
  auto loi = LoiFavier3();
  const DefVideF3 def;
  EXPECT_EQ(loi->HsurH0(nullptr), ConstMath::tresgrand);
  EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_0, def, nullptr), 3. * 160000. * 17220. / 177220.);
  EXPECT_NEAR(loi->Module_young_equivalent(TEMPS_tdt, def, nullptr), 46640., 0.5);
  EXPECT_DOUBLE_EQ(loi->Module_compressibilite_equivalent(TEMPS_t, def, nullptr), 160000. / 3.);
  // a named function of two values for K: the moduli stop when they evaluate it
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? new ParaGlob(3) : nullptr);
  DonneesFavier3 d(" K_fonction_nD: f_deux 150 17000 220\n");  // keeps the registry of f_deux
  auto deux = d.Loi();
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(deux->New_et_Initialise());
  deux->IndiqueSaveResult(s.get());
  KV_EXPECT_STOP(deux->Module_young_equivalent(TEMPS_0, def, nullptr),
                 "\nErreur : la fonction nD relative au module d'Young  doit calculer un scalaire or le tableau de"
                 " retour est de taille 2 ce n'est pas normal !\n");
  KV_EXPECT_STOP(deux->Module_compressibilite_equivalent(TEMPS_tdt, def, nullptr),
                 " IsoHyper3DFavier3::Module_compressibilite_equivalent(..\n");
}

// Stress and tangents at a warm point allocate nothing, with constant parameters and with
// a parameter given by a function.
TEST(IsoHyper3DFavier3, AucuneAllocationAChaud)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? new ParaGlob(3) : nullptr);
  for (const char* bloc :
       {bloc_favier3, " 160000 150 mur_fonction_nD: f_mur_t 220\n", " 160000 150 17000 220 avec_phase\n 0.25 0.4 0.25 0.4\n"})
  {
    SCOPED_TRACE(bloc);
    DonneesFavier3 d(bloc);
    auto loi = d.Loi();
    std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi->New_et_Initialise());
    loi->IndiqueSaveResult(s.get());
    PointFavier p(I3f, Base_de(Cisaillement(0.3)));
    Tenseur3HH sig;
    Tenseur3HHHH D;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { SigmaF(*loi, p, sig); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaF(*loi, p); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsF(*loi, p, false, sig, D); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsF(*loi, p, true, sig, D); }), 0);
  }
}

// The template: the example without phase always, whose record reads back as a complete
// law; the exhaustive examples only for another answer than "o".
TEST(IsoHyper3DFavier3, Gabarit)
{
  RepertoireTemporaire rep;
  for (const char* reponse : {"o\n", "n\n"})
  {
    SCOPED_TRACE(reponse);
    Fav3 loi;
    const GabaritConsole g = Execute_gabarit(reponse, [&](UtilLecture& lec) { loi.Info_commande_LoisDeComp(lec); });
    EXPECT_NE(g.fichier.find("\n# .......  loi de comportement 3D hyperelastique isotrope favier3  ........"),
              std::string::npos)
        << g.fichier;
    const std::string sans = "\n    160000           150             17000       220           \n";
    const size_t p = g.fichier.find(sans);
    ASSERT_NE(p, std::string::npos) << g.fichier;
    EXPECT_EQ(g.fichier.find("exemple de cas AVEC la phase") != std::string::npos, std::string(reponse) == "n\n");
    EXPECT_NE(g.fichier.find(" ex: sortie_post_ 1 "), std::string::npos);
    auto relue = LoiFavier3(sans.substr(1));
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(relue->TestComplet(), 1); }), "");
    EXPECT_EQ(relue->Para(Fav3::imu_inf), 220.);
  }
}
