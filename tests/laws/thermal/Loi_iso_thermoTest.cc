// Isotropic thermal law: reading of its block (values, curves of temperature, options,
// read errors), thermal data of a point, flux and its variations against central
// differences, records of the points, output quantities and restart.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "PointThermique.h"
#include "frame/ConstMath.h"
#include "geometry/Coordonnee3B.h"
#include "geometry/CoordonneeH.h"
#include "laws/thermal/Hoffman1.h"
#include "laws/thermal/Loi_iso_thermo.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_scalaire.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurHH.h"

using thermotest::Bloc;
using thermotest::PointThermique;
using thermotest::Probleme;

namespace {

using Save = std::unique_ptr<CompThermoPhysiqueAbstraite::SaveResul>;
using SaveIso = Loi_iso_thermo::SaveResul_Loi_iso_thermo;

const char* const COURBES = "c1 COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n"
                            "c2 COURBEPOLYNOMIALE\n debut_coef= 0.5 0.01 0.0001 fin_coef\n";

const char* const CRISTA = " type_de_calcul_= 1 Cristalinite_= HOFFMAN\n"
                           "coefficientsLoiHoffman_\n"
                           " n= 3 G0= 283 N01= 0.156\n N02= 15.1 Ustar= 6250 Tinf= 243 Kg= 550000\n"
                           " Tm= 483 alphaP= 2.83e-7 betaP= -2.08e-16 X_inf= 0.684\n"
                           " fin_coefficientsLoiHoffman_\n";

// Reads a block into the law; returns what was printed and leaves b on the next record.
std::string Lit(Loi_iso_thermo& loi, Bloc& b)
{
  return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(b.lecteur(), b.courbes, b.fonctions); });
}

std::string Reprise(Loi_iso_thermo& loi)
{
  std::ostringstream s;
  loi.Ecriture_base_info_loi(s, 1);
  return s.str();
}

}  // namespace

TEST(Loi_iso_thermo, LectureSimple)
{
  Probleme pb;
  Bloc b("alphaT= 1.e-5 lambda= 0.2 cp= 1000\nfin_thermique_isotrope\nsuite\n");
  Loi_iso_thermo loi;
  EXPECT_EQ(Lit(loi, b), "");  // no warning
  EXPECT_EQ(b.Courant(), "suite");
  EXPECT_EQ(loi.AlphaT(), 1.e-5);
  EXPECT_EQ(loi.Lambda(), 0.2);
  EXPECT_EQ(loi.Cp(), 1000.);
  EXPECT_EQ(loi.Compressibilite(), ConstMath::trespetit);
  EXPECT_FALSE(loi.ThermoDependante());
  EXPECT_FALSE(loi.Prepa_sortie_post());
  EXPECT_EQ(loi.Loi_crista(), nullptr);
  EXPECT_EQ(loi.TestComplet(), 1);

  // the data of a point: values as read, no crystallinity rate
  PointThermique pt(20., 25.);
  Save save(loi.New_et_Initialise());
  ASSERT_NE(save, nullptr);  // always a record, here with no part
  EXPECT_EQ(dynamic_cast<SaveIso&>(*save).stock_para, nullptr);
  EXPECT_EQ(dynamic_cast<SaveIso&>(*save).save_crista, nullptr);
  ThermoDonnee d;
  loi.Cal_donnees_thermiques(0., save.get(), *pt.def, 0., TEMPS_tdt, d);
  EXPECT_NEAR(loi.Temperature_courante(), 25., 1e-12);
  EXPECT_EQ(d.Dilatation(), 1.e-5);
  EXPECT_EQ(d.Conductivite(), 0.2);
  EXPECT_EQ(d.CapaciteCalorifique(), 1000.);
  EXPECT_EQ(d.Compressibilite(), ConstMath::trespetit);
  EXPECT_EQ(d.TauxCrista(), nullptr);
  loi.Cal_donnees_thermiques(0., save.get(), *pt.def, 0., TEMPS_t, d);
  EXPECT_NEAR(loi.Temperature_courante(), 20., 1e-12);

  const std::string aff = kvtest::CaptureCout([&] { loi.Affiche(); });
  EXPECT_EQ(aff, " \n loi de comportement thermique isotrope coefficient de dilatation  alphaT = 1e-05 conductivite "
                 "lambda= 0.2 capacite calorifique cp= 1000 compressibilite= 1e-16 \n prepa_sortie_post=0");
}

TEST(Loi_iso_thermo, ParametresThermoDependants)
{
  Probleme pb;
  // alphaT from a registry curve ends its record; lambda inline; cp and the
  // compressibility on the record after lambda's curve
  Bloc b("alphaT= alphaT_thermo_dependant_ c1\n"
         " lambda= lambda_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 2. 0.5 fin_coef\n"
         " cp= 900 compressibilite= compressibilite_thermo_dependant_ c2\n"
         "fin_thermique_isotrope\nsuite\n",
         COURBES);
  Loi_iso_thermo loi;
  EXPECT_EQ(Lit(loi, b), "");
  EXPECT_EQ(b.Courant(), "suite");
  EXPECT_TRUE(loi.ThermoDependante());
  PointThermique pt(10., 20.);
  Save save(loi.New_et_Initialise());
  ThermoDonnee d;
  loi.Cal_donnees_thermiques(0., save.get(), *pt.def, 0., TEMPS_tdt, d);
  EXPECT_NEAR(d.Dilatation(), 1. + 2. * 20., 1e-10);
  EXPECT_NEAR(d.Conductivite(), 2. + 0.5 * 20., 1e-10);
  EXPECT_EQ(d.CapaciteCalorifique(), 900.);
  EXPECT_NEAR(d.Compressibilite(), 0.5 + 0.01 * 20. + 0.0001 * 400., 1e-10);

  // the copy evaluates its own inline curves as the original does
  std::unique_ptr<CompThermoPhysiqueAbstraite> copie(loi.Nouvelle_loi_identique());
  ThermoDonnee dc;
  copie->Cal_donnees_thermiques(0., save.get(), *pt.def, 0., TEMPS_tdt, dc);
  EXPECT_EQ(dc.Compressibilite(), d.Compressibilite());
  EXPECT_EQ(dc.Conductivite(), d.Conductivite());
  EXPECT_EQ(Reprise(dynamic_cast<Loi_iso_thermo&>(*copie)), Reprise(loi));

  const std::string aff = kvtest::CaptureCout([&] { loi.Affiche(); });
  EXPECT_NE(aff.find(" coefficient de dilatation thermo dependant  courbe alphaT=f(T): c1"), std::string::npos) << aff;
  EXPECT_NE(aff.find(" conductivite thermo dependante  courbe lambda=f(T): _"), std::string::npos) << aff;
}

TEST(Loi_iso_thermo, EnregistrementsEnTrop)
{
  Probleme pb;
  {
    // each useless record is shown once, under one warning
    Bloc b("alphaT= 1 lambda= 2 cp= 3\n inutile1\n inutile2 a\nfin_thermique_isotrope\nsuite\n");
    Loi_iso_thermo loi;
    EXPECT_EQ(Lit(loi, b), "\n **** warning, loi iso thermo \n il y a des infos non utiles ! bizarre et est-ce normal "
                           ", lire la doc et les supprimer si elles ne servent pas \n inutile1\n inutile2 a");
    EXPECT_EQ(b.Courant(), "suite");
  }
  {
    // after type_de_calcul_= 0 the records are passed silently
    Bloc b("alphaT= 1 lambda= 2 cp= 3\n type_de_calcul_= 0\n inutile1\n inutile2\nfin_thermique_isotrope\nsuite\n");
    Loi_iso_thermo loi;
    EXPECT_EQ(Lit(loi, b), "");
    EXPECT_EQ(b.Courant(), "suite");
    EXPECT_EQ(loi.Type_de_calcul(), 0);
    EXPECT_EQ(loi.Loi_crista(), nullptr);
  }
}

TEST(Loi_iso_thermo, ErreursDeLecture)
{
  Probleme pb;
  const struct { const char* bloc; const char* message; const char* tag; } cas[] = {
      {"alpha= 1 lambda= 2 cp= 3\n", "\n erreur en lecture du coefficient de dilatation, on attendait le mot cle alphaT=",
       "**erreur1** Loi_iso_thermo::LectureDonneesParticulieres (... "},
      {"alphaT= alphaT_thermo_dependant c1 alphaT_thermo_dependant_\n",
       "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle alphaT_thermo_dependant_ suivi du "
       "nom d'une courbe de charge ou de la courbe elle meme ",
       "**erreur2** Loi_iso_thermo::LectureDonneesParticulieres (... "},
      {"alphaT= 1 lamda= 2 cp= 3\n", "\n erreur en lecture de la conductivite, on attendait le mot cle lambda=",
       "**erreur3** Loi_iso_thermo::LectureDonneesParticulieres (... "},
      {"alphaT= 1 lambda= c1 lambda_thermo_dependant_\n",
       "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle lambda_thermo_dependant_",
       "**erreur4** Loi_iso_thermo::LectureDonneesParticulieres (... "},
      {"alphaT= 1 lambda= 2 c= 3\n", "\n erreur en lecture de la capacite calorifique, on attendait le mot cle cp=",
       "**erreur5** Loi_iso_thermo::LectureDonneesParticulieres (... "},
      {"alphaT= 1 lambda= 2 cp= x cp_thermo_dependant_\n",
       "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle cp_thermo_dependant_",
       "**erreur6** Loi_iso_thermo::LectureDonneesParticulieres (... "},
      {"alphaT= 1 lambda= 2 cp= 3 comp= 4 compressibilite= 4\n",
       "\n erreur en lecture de la compressibilite, on attendait le mot cle compressibilite=",
       "**erreur7** Loi_iso_thermo::LectureDonneesParticulieres (... "},
      {"alphaT= 1 lambda= 2 cp= 3 compressibilite= x compressibilite_thermo_dependant_\n",
       "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle compressibilite_thermo_dependant_",
       "**erreur8** Loi_iso_thermo::LectureDonneesParticulieres (... "},
      // a value that is no number is taken as its keyword's error
      {"alphaT= 1 lambda= deux cp= 3\n", "\n erreur en lecture de la conductivite, on attendait le mot cle lambda=",
       "**erreur3** Loi_iso_thermo::LectureDonneesParticulieres (... "},
  };
  for (const auto& c : cas)
  {
    Bloc b(std::string(c.bloc) + "fin_thermique_isotrope\nsuite\n", COURBES);
    Loi_iso_thermo loi;
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { loi.LectureDonneesParticulieres(b.lecteur(), b.courbes, b.fonctions); }, &sortie))
        << c.bloc;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << c.bloc << "\n" << sortie;
    EXPECT_NE(sortie.find(c.tag), std::string::npos) << c.bloc << "\n" << sortie;
  }
}

TEST(Loi_iso_thermo, SortiePostTraitement)
{
  Probleme pb;
  Bloc b("alphaT= 1.e-5 lambda= lambda_thermo_dependant_ c1\n cp= 1000\n prepa_sortie_post= 1\n"
         "fin_thermique_isotrope\nsuite\n",
         COURBES);
  Loi_iso_thermo loi;
  EXPECT_EQ(Lit(loi, b), "");
  EXPECT_EQ(b.Courant(), "suite");
  EXPECT_TRUE(loi.Prepa_sortie_post());
  Save save(loi.New_et_Initialise());
  SaveIso& s = dynamic_cast<SaveIso&>(*save);
  ASSERT_NE(s.stock_para, nullptr);
  EXPECT_EQ(s.stock_para->pression, 0.);
  EXPECT_EQ(s.stock_para->temperature, 0.);
  EXPECT_EQ(s.save_crista, nullptr);

  PointThermique pt(10., 20.);
  ThermoDonnee d;
  loi.Cal_donnees_thermiques(1., save.get(), *pt.def, 3., TEMPS_tdt, d);
  EXPECT_EQ(s.stock_para->pression, 3.);
  EXPECT_NEAR(s.stock_para->temperature, 20., 1e-12);

  // six quantities, no crystallinity
  List_io<TypeQuelconque> liste;
  loi.ListeGrandeurs_particulieres(true, liste);
  ASSERT_EQ(liste.size(), 6u);
  const EnumTypeQuelconque attendus[] = {TEMPERATURE_LOI_THERMO_PHYSIQUE, PRESSION_LOI_THERMO_PHYSIQUE,
                                         COEFF_DILATATION_LINEAIRE, CONDUCTIVITE, CAPACITE_CALORIFIQUE,
                                         COEFF_COMPRESSIBILITE};
  int i = 0;
  for (const TypeQuelconque& tq : liste) EXPECT_EQ(tq.EnuTypeQuelconque().EnumTQ(), attendus[i++]);

  // values from the stored pressure and temperature, the curve evaluated at the latter
  pt.Temperatures(0., 50.);
  loi.Cal_donnees_thermiques(1., nullptr, *pt.def, 3., TEMPS_tdt, d);  // another point
  std::list<int> decompte;
  loi.Grandeur_particuliere(true, liste, save.get(), decompte);
  const double valeurs[] = {20., 3., 1.e-5, 1. + 2. * 20., 1000., ConstMath::trespetit};
  i = 0;
  for (TypeQuelconque& tq : liste)
    EXPECT_NEAR(*dynamic_cast<Grandeur_scalaire_double&>(*tq.Grandeur_pointee()).ConteneurDouble(), valeurs[i++], 1e-10)
        << i;

  // without the option nothing is offered
  Loi_iso_thermo sans;
  List_io<TypeQuelconque> vide;
  sans.ListeGrandeurs_particulieres(true, vide);
  EXPECT_TRUE(vide.empty());
}

TEST(Loi_iso_thermo, Cristalinite)
{
  Probleme pb(0.5);
  Bloc b(std::string("alphaT= 1.e-5 lambda= 0.2 cp= 1000\n") + CRISTA + "fin_thermique_isotrope\nsuite\n");
  Loi_iso_thermo loi;
  EXPECT_EQ(Lit(loi, b), "");
  EXPECT_EQ(b.Courant(), "suite");
  ASSERT_NE(loi.Loi_crista(), nullptr);
  EXPECT_EQ(loi.Loi_crista()->Type_Crista(), HOFFMAN);
  Save save(loi.New_et_Initialise());
  SaveIso& s = dynamic_cast<SaveIso&>(*save);
  ASSERT_NE(s.stock_para, nullptr);
  ASSERT_NE(dynamic_cast<Hoffman1::SaveCrista_Hoffman1*>(s.save_crista), nullptr);

  // the rate is that of the crystallinity law over the step, from T at t to T at t+dt
  PointThermique pt(120., 110.);
  ThermoDonnee d;
  loi.Cal_donnees_thermiques(1.e5, save.get(), *pt.def, 2.e5, TEMPS_tdt, d);
  ASSERT_NE(d.TauxCrista(), nullptr);
  std::unique_ptr<CristaliniteAbstraite> h(CristaliniteAbstraite::New_Cristalinite(*loi.Loi_crista()));
  std::unique_ptr<CristaliniteAbstraite::SaveCrista> sc(h->New_et_Initialise());
  const double X = h->Cristalinite(1.e5, 120., sc.get(), 2.e5, 110., TEMPS_tdt);
  EXPECT_GT(X, 0.);
  EXPECT_NEAR(*d.TauxCrista(), X, 1e-12 * X);
  // the pressure and temperature are kept too (the post-processing option is off)
  EXPECT_FALSE(loi.Prepa_sortie_post());

  // the record is committed with the crystallinity history (its restart form is the
  // committed value)
  std::ostringstream avant, apres;
  save->Ecriture_base_info(avant, 1);
  EXPECT_EQ(avant.str(), "\n S_R_LoiIso_thermo   1  0 0  1  \n S_R_Hoffman  0 ");
  save->TdtversT();
  save->Ecriture_base_info(apres, 1);
  EXPECT_NE(avant.str(), apres.str());
  // rolled back after a new step: the committed value stays
  loi.Cal_donnees_thermiques(1.e5, save.get(), *pt.def, 2.e5, TEMPS_tdt, d);
  save->TversTdt();
  std::ostringstream retour;
  save->Ecriture_base_info(retour, 1);
  EXPECT_EQ(retour.str(), apres.str());

  const std::string aff = kvtest::CaptureCout([&] { loi.AfficheDataSpecif(std::cout, save.get()); });
  EXPECT_EQ(aff.find("\n S_R_LoiIso_thermo  pression= 0 temperature= 0  cristalinite a tdt: \n S_R_Hoffman "), 0u) << aff;
}

TEST(Loi_iso_thermo, FluxEtVariations)
{
  Probleme pb;
  std::unique_ptr<TenseurHH> g(NevezTenseurHH(3, 0.));
  const double gij[3][3] = {{1.2, 0.1, -0.05}, {0.1, 0.9, 0.2}, {-0.05, 0.2, 1.1}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) g->Coor(i, j) = gij[i - 1][j - 1];

  // zero gradient: zero flux, variations lambda g^ij d_gradTB(k)_j
  {
    const Coordonnee3B zero(0., 0., 0.);
    Tableau<CoordonneeB> d_grad(2, CoordonneeB(3));
    d_grad(1)(1) = 1.;
    d_grad(2)(2) = -0.5;
    d_grad(2)(3) = 0.25;
    CoordonneeH flux;
    Tableau<CoordonneeH> d_flux;
    Loi_iso_thermo::Calcul_flux(0.2, 0., zero, *g, d_grad, Tableau<double>(), flux, d_flux);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(flux(i), 0.);
    ASSERT_EQ(d_flux.Taille(), 2);
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= 3; ++i)
      {
        double v = 0.;
        for (int j = 1; j <= 3; ++j) v += gij[i - 1][j - 1] * 0.2 * d_grad(k)(j);
        EXPECT_NEAR(d_flux(k)(i), v, 1e-15);
      }
  }

  // constant lambda and lambda curve of temperature: variations with each nodal
  // temperature against central differences of the flux of the point
  for (const char* bloc : {"alphaT= 1 lambda= 0.2 cp= 3\nfin_thermique_isotrope\nsuite\n",
                           "alphaT= 1 lambda= lambda_thermo_dependant_ c2\n cp= 3\nfin_thermique_isotrope\nsuite\n"})
  {
    Bloc b(bloc, COURBES);
    Loi_iso_thermo loi;
    Lit(loi, b);
    PointThermique pt(0., 0.);
    const double Tn[8] = {20., 25., 31., 18., 40., 22., 27., 35.};
    for (int r = 1; r <= 8; ++r) pt.tab(r)->Change_val_tdt(TEMP, Tn[r - 1]);
    auto flux = [&](CoordonneeH& f, Tableau<CoordonneeH>& df) {
      CoordonneeB grad(3);
      Tableau<CoordonneeB> d_grad(8, CoordonneeB(3));
      pt.def->GradDonneeInterpoleeScalaire(grad, TEMP, TEMPS_tdt);
      pt.def->DerGradDonneeInterpoleeScalaire(d_grad, TEMP);
      ThermoDonnee d;
      loi.Flux_tdt(0., 0., *pt.def, grad, *g, d_grad, d, f, df);
    };
    CoordonneeH f;
    Tableau<CoordonneeH> df;
    flux(f, df);
    ASSERT_EQ(df.Taille(), 8);
    // the flux is +lambda g^ij dT/dxj
    CoordonneeB grad(3);
    pt.def->GradDonneeInterpoleeScalaire(grad, TEMP, TEMPS_tdt);
    const double lambda = loi.Lambda();
    for (int i = 1; i <= 3; ++i)
    {
      double v = 0.;
      for (int j = 1; j <= 3; ++j) v += gij[i - 1][j - 1] * lambda * grad(j);
      EXPECT_NEAR(f(i), v, 1e-12 * std::fabs(v) + 1e-14);
    }
    const double h = 1.e-4;
    for (int k = 1; k <= 8; ++k)
    {
      CoordonneeH fp, fm;
      Tableau<CoordonneeH> poub;
      pt.tab(k)->Change_val_tdt(TEMP, Tn[k - 1] + h);
      flux(fp, poub);
      pt.tab(k)->Change_val_tdt(TEMP, Tn[k - 1] - h);
      flux(fm, poub);
      pt.tab(k)->Change_val_tdt(TEMP, Tn[k - 1]);
      for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(df(k)(i), (fp(i) - fm(i)) / (2. * h), 1e-7) << bloc << " k=" << k << " i=" << i;
    }
  }
}

// The law on a thermal point through Cal_implicit, constant conductivity and conductivity
// curve of temperature: with nodal temperatures linear in the position, the flux brought
// to the global frame is +lambda(T) times the physical gradient (heat flows up the
// gradient, the sign of the flux); its variations agree with central differences; with
// a constant conductivity the flux is the sum of its variations times the nodal
// temperatures (the relation that makes the residual minus the tangent times them).
TEST(Loi_iso_thermo, FluxAuPointThermique)
{
  Probleme pb;
  struct Cas
  {
    const char* bloc;
    bool constante;
  };
  const Cas cas[] = {{"alphaT= 1 lambda= 0.2 cp= 3\nfin_thermique_isotrope\nsuite\n", true},
                     {"alphaT= 1 lambda= lambda_thermo_dependant_ c2\n cp= 3\nfin_thermique_isotrope\nsuite\n", false}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    Bloc b(c.bloc, COURBES);
    Loi_iso_thermo loi;
    Lit(loi, b);
    Save save(loi.New_et_Initialise());
    thermotest::PointThermiqueElement e;
    const Coordonnee a(3., -4., 2.5);
    e.Temperatures(15., Coordonnee(1., 0., 0.), 30., a);
    const Met_abstraite::Impli& ex = e.Calcul(loi, save.get(), pb.algo);
    const double T = e.pti.Temperature();
    EXPECT_NEAR(T, 30. + a * e.p.def->Position_tdt(), 1e-12);
    const double lambda = c.constante ? 0.2 : 0.5 + 0.01 * T + 0.0001 * T * T;
    EXPECT_NEAR(loi.Lambda(), lambda, 1e-14);
    const CoordonneeH q = e.pti.FluxH();  // a copy: the differences below compute the point again
    ASSERT_EQ(q.Dimension(), 3);
    for (int i = 1; i <= 3; ++i)
    {
      double q_global = 0.;
      for (int k = 1; k <= 3; ++k) q_global += q(k) * (*ex.giB_tdt)(k)(i);
      EXPECT_NEAR(q_global, lambda * a(i), 1e-11) << "i=" << i;
    }
    // q_i g^i is along +grad T: q.gradT = lambda |grad T|^2
    EXPECT_NEAR(q * e.pti.GradTB(), lambda * (a * a), 1e-10);
    EXPECT_NEAR(e.pti.Norme_gradT(), a * a, 1e-11);

    // variations against central differences of the flux at each nodal temperature
    ASSERT_EQ(e.d_fluxH.Taille(), 8);
    const Tableau<CoordonneeH> d_fluxH = e.d_fluxH;
    const double h = 1.e-4;
    for (int k = 1; k <= 8; ++k)
    {
      Noeud& n = *e.p.tab(k);
      const double Tk = n.Valeur_tdt(TEMP);
      n.Change_val_tdt(TEMP, Tk + h);
      e.Calcul(loi, save.get(), pb.algo, false);
      const CoordonneeH qp = e.pti.FluxH();
      n.Change_val_tdt(TEMP, Tk - h);
      e.Calcul(loi, save.get(), pb.algo, false);
      const CoordonneeH qm = e.pti.FluxH();
      n.Change_val_tdt(TEMP, Tk);
      for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(d_fluxH(k)(i), (qp(i) - qm(i)) / (2. * h), 1e-7 * (1. + std::fabs(d_fluxH(k)(i))))
            << "k=" << k << " i=" << i;
    }
    if (c.constante)
    {
      for (int i = 1; i <= 3; ++i)
      {
        double somme = 0.;
        for (int k = 1; k <= 8; ++k) somme += d_fluxH(k)(i) * e.p.tab(k)->Valeur_tdt(TEMP);
        EXPECT_NEAR(q(i), somme, 1e-11) << "i=" << i;
      }
    }
    // the energies are not touched
    EXPECT_EQ(e.energ.EnergieElastique(), 0.);
    EXPECT_EQ(e.energ.DissipationPlastique(), 0.);
    EXPECT_EQ(e.energ.DissipationVisqueuse(), 0.);
  }
}

TEST(Loi_iso_thermo, Reprise)
{
  Probleme pb;
  // prepa_sortie_post= on the record after cp's curve is taken, not passed over
  Bloc b(std::string("alphaT= alphaT_thermo_dependant_ c1\n lambda= 0.25 cp= cp_thermo_dependant_ COURBEPOLYNOMIALE\n"
                     " debut_coef= 7. 3. fin_coef\n prepa_sortie_post= 1\n") +
             CRISTA + "fin_thermique_isotrope\nsuite\n",
         COURBES);
  Loi_iso_thermo loi;
  Lit(loi, b);
  const std::string bi = Reprise(loi);
  EXPECT_EQ(bi.find(" LOI_ISO_THERMO \n  alphaT= 1 fonction_alphaT_temperature "), 0u) << bi;
  EXPECT_NE(bi.find("\n  lambda= 0 0.25 \n  cp= 1 fonction_cp_temperature "), std::string::npos) << bi;
  EXPECT_NE(bi.find("\n  compressibilite= 0 9.9999999999999998e-17 \n prepa_sortie_post= 1 \n type_de_calcul= 1 "
                    "id_crista= HOFFMAN \n Cristallinite_Hoffman1 "),
            std::string::npos)
      << bi;
  // read back into a law never read, then written again: the same record
  Loi_iso_thermo relue;
  LesReferences refs;
  std::istringstream ent(bi + " fin");
  relue.Lecture_base_info_loi(ent, 1, refs, b.courbes, b.fonctions);
  EXPECT_EQ(Reprise(relue), bi);
  EXPECT_TRUE(relue.ThermoDependante());
  // and a record of values drops the curves held
  Loi_iso_thermo constante;
  {
    Bloc bc("alphaT= 1 lambda= 2 cp= 3\nfin_thermique_isotrope\nsuite\n");
    Lit(constante, bc);
  }
  std::istringstream ent2(Reprise(constante));
  relue.Lecture_base_info_loi(ent2, 1, refs, b.courbes, b.fonctions);
  EXPECT_EQ(Reprise(relue), Reprise(constante));
  EXPECT_FALSE(relue.ThermoDependante());
  EXPECT_EQ(relue.Loi_crista(), nullptr);
  // other cases: nothing
  std::ostringstream s2;
  loi.Ecriture_base_info_loi(s2, 2);
  EXPECT_EQ(s2.str(), "");
  std::istringstream faux(" LOI_DE_TAIT ");
  KV_EXPECT_STOP(relue.Lecture_base_info_loi(faux, 1, refs, b.courbes, b.fonctions),
                 "\n erreur en lecture de la loi : LOI_ISO_THERMO, on attendait le mot cle : LOI_ISO_THERMO "
                 "\n LOI_ISO_THERMO::Lecture_base_info_loi(...");
}

TEST(Loi_iso_thermo, RecordDuPoint)
{
  Probleme pb;
  SaveIso complet(true, new Hoffman1::SaveCrista_Hoffman1(0.5, 0.75));
  complet.stock_para->pression = 2.5;
  complet.stock_para->temperature = 300.;
  std::ostringstream s;
  complet.Ecriture_base_info(s, 1);
  EXPECT_EQ(s.str(), "\n S_R_LoiIso_thermo   1  2.5 300  1  \n S_R_Hoffman  0.5 ");

  // read back into a record of the same form
  SaveIso lu(true, new Hoffman1::SaveCrista_Hoffman1());
  std::istringstream e(s.str());
  lu.Lecture_base_info(e, 1);
  std::ostringstream s2;
  lu.Ecriture_base_info(s2, 1);
  EXPECT_EQ(s2.str(), s.str());

  // a part announced that the record does not hold
  SaveIso vide;
  std::istringstream e1(s.str());
  KV_EXPECT_STOP(vide.Lecture_base_info(e1, 1),
                 "\n erreur en lecture du conteneur pour la loi thermo physique de Loi_iso_thermo on a detecte qu'il "
                 "faut lire un conteneur de StockParaInt, mais  le conteneur resultat n'a pas ete aloue !!  \n "
                 "Loi_iso_thermo::SaveResul_Loi_iso_thermo::Lecture_base_info(..");
  SaveIso sans_crista(true, nullptr);
  std::istringstream e2(s.str());
  KV_EXPECT_STOP(sans_crista.Lecture_base_info(e2, 1), " on a detecte qu'il faut lire un conteneur de cristalinite, mais ");
  std::istringstream e3(" S_R_LoiTait 0 0 ");
  KV_EXPECT_STOP(vide.Lecture_base_info(e3, 1),
                 "\n erreur en lecture du conteneur pour la loi thermo physique de Loi_iso_thermo \n "
                 "Loi_iso_thermo::SaveResul_Loi_iso_thermo::Lecture_base_info(..");

  // assignment makes the missing parts and releases those the source lacks
  vide = static_cast<const CompThermoPhysiqueAbstraite::SaveResul&>(complet);
  ASSERT_NE(vide.stock_para, nullptr);
  ASSERT_NE(vide.save_crista, nullptr);
  EXPECT_NE(vide.save_crista, complet.save_crista);
  std::ostringstream s3;
  vide.Ecriture_base_info(s3, 1);
  EXPECT_EQ(s3.str(), s.str());
  vide = SaveIso();
  EXPECT_EQ(vide.stock_para, nullptr);
  EXPECT_EQ(vide.save_crista, nullptr);
  std::ostringstream s4;
  vide.Ecriture_base_info(s4, 1);
  EXPECT_EQ(s4.str(), "\n S_R_LoiIso_thermo   0   0  ");
}
