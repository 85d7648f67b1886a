// Tait law: reading of its block and its read errors, the specific volume and the
// coefficients from it (against the closed form and central differences), its edge
// cases and stops, records of the points, output quantities and restart.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "PointThermique.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "laws/thermal/Hoffman1.h"
#include "laws/thermal/Loi_de_Tait.h"
#include "nodes/LesReferences.h"
#include "quantities/Grandeur_scalaire.h"

using thermotest::Bloc;
using thermotest::PointThermique;
using thermotest::Probleme;

namespace {

using Save = std::unique_ptr<CompThermoPhysiqueAbstraite::SaveResul>;
using SaveTait = Loi_de_Tait::SaveResul_Loi_de_Tait;

struct Coefs
{
  double b1s = 1.e-3, b2s = 2.e-7, b3s = 3.e8, b4s = 4.e-3;
  double b1m = 1.1e-3, b2m = 6.e-7, b3m = 2.e8, b4m = 5.e-3;
  double b5 = 150., b6 = 1.e-7, b7 = 5.e-5, b8 = 0.1, b9 = 1.e-8;

  std::string Bloc(const std::string& suite = " lambda= 0.2 cp= 1500\n") const
  {
    std::ostringstream s;
    s.precision(17);
    s << "coefficients_bi\n b1s= " << b1s << " b2s= " << b2s << " b3s= " << b3s << " b4s= " << b4s
      << "\n b1m= " << b1m << " b2m= " << b2m << " b3m= " << b3m << " b4m= " << b4m << "\n b5= " << b5
      << " b6= " << b6 << " b7= " << b7 << " b8= " << b8 << " b9= " << b9 << "\n"
      << suite;
    return s.str();
  }
  // The equation of state written out: V0, B and Vt of the domain of (T, P), and V.
  double V0(double T, double P) const
  {
    return T < b5 + b6 * P ? b1s + b2s * (T - b5) : b1m + b2m * (T - b5);
  }
  double B(double T, double P) const
  {
    return T < b5 + b6 * P ? b3s * std::exp(-b4s * (T - b5)) : b3m * std::exp(-b4m * (T - b5));
  }
  double Vt(double T, double P) const
  {
    return T < b5 + b6 * P ? b7 * std::exp(-b8 * (T - b5) - b9 * P) : 0.;
  }
  double V(double T, double P) const
  {
    return V0(T, P) * (1. - 0.0894 * std::log(1. + P / B(T, P))) + Vt(T, P);
  }
};

std::string Lit(Loi_de_Tait& loi, Bloc& b)
{
  return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(b.lecteur(), b.courbes, b.fonctions); });
}

std::string Reprise(Loi_de_Tait& loi)
{
  std::ostringstream s;
  loi.Ecriture_base_info_loi(s, 1);
  return s.str();
}

// A law read from the coefficients, with its point.
struct Tait
{
  explicit Tait(const Coefs& c = Coefs(), const std::string& suite = " lambda= 0.2 cp= 1500\n")
    : b(c.Bloc(suite) + "fin_loi_tait\nsuite\n", "c1 COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n")
  {
    Lit(loi, b);
  }
  // Data of the point at T (every node) and pressure P at t+dt; then the transition
  // temperature and the volume at P.
  ThermoDonnee Donnees(double T, double P, double* Ttrans = nullptr, double* V = nullptr,
                       CompThermoPhysiqueAbstraite::SaveResul* save = nullptr)
  {
    pt.Temperatures(T, T);
    ThermoDonnee d;
    loi.Cal_donnees_thermiques(P, save, *pt.def, P, TEMPS_tdt, d);
    double tt = 0., v = 0.;
    loi.Calcul_diff_valeurs(P < 0. ? 0. : P, tt, v);
    if (Ttrans) *Ttrans = tt;
    if (V) *V = v;
    return d;
  }
  Probleme pb;
  Bloc b;
  Loi_de_Tait loi;
  PointThermique pt{0., 0.};
};

}  // namespace

TEST(Loi_de_Tait, Lecture)
{
  Coefs c;
  Tait t(c);
  EXPECT_EQ(t.b.Courant(), "suite");
  EXPECT_EQ(t.loi.Id_comport(), LOI_DE_TAIT);
  EXPECT_EQ(t.loi.Id_categorie(), CAT_THERMO_PHYSIQUE);
  EXPECT_EQ(t.loi.Dimension_loi(), 4);
  EXPECT_EQ(t.loi.Lambda(), 0.2);
  EXPECT_EQ(t.loi.Cp(), 1500.);
  EXPECT_FALSE(t.loi.Prepa_sortie_post());
  EXPECT_FALSE(t.loi.ThermoDependante());
  EXPECT_EQ(t.loi.TestComplet(), 1);
  const std::string aff = kvtest::CaptureCout([&] { t.loi.Affiche(); });
  EXPECT_EQ(aff, " \n loi de comportement thermique isotrope avec le comportement d'etat de Tait "
                 "\n b1s= 0.001 b2s= 2e-07 b3s= 3e+08 b4s= 0.004\n b1m= 0.0011 b2m= 6e-07 b3m= 2e+08 b4m= 0.005"
                 "\n b5= 150 b6= 1e-07 b7= 5e-05 b8= 0.1 b9= 1e-08 \n conductivite lambda= 0.2 capacite calorifique "
                 "cp= 1500 \n prepa_sortie_post=0");
}

TEST(Loi_de_Tait, VolumeEtCoefficients)
{
  Coefs c;
  Tait t(c);
  // solid and melt, with and without pressure
  const struct { double T, P; bool solide; } cas[] = {
      {100., 5.e7, true}, {100., 0., true}, {152., 5.e7, true}, {200., 5.e7, false}, {200., 0., false}, {152., 0., false}};
  for (const auto& k : cas)
  {
    double Ttrans = 0., V = 0.;
    const ThermoDonnee d = t.Donnees(k.T, k.P, &Ttrans, &V);
    EXPECT_DOUBLE_EQ(Ttrans, c.b5 + c.b6 * k.P);
    EXPECT_EQ(k.T < Ttrans, k.solide);
    EXPECT_NEAR(V, c.V(k.T, k.P), 1e-15) << k.T << " " << k.P;
    // alphaT = (dV/dT) / (3 V) and compressibilite = -(dV/dP) / V0, by central differences
    const double hT = 1.e-3, hP = 1.e2;
    const double dVdT = (c.V(k.T + hT, k.P) - c.V(k.T - hT, k.P)) / (2. * hT);
    const double dVdP = (c.V(k.T, k.P + hP) - c.V(k.T, k.P - hP)) / (2. * hP);
    EXPECT_NEAR(d.Dilatation(), dVdT / (3. * V), 1e-7 * std::fabs(dVdT / V)) << k.T << " " << k.P;
    EXPECT_NEAR(d.Compressibilite(), -dVdP / c.V0(k.T, k.P), 1e-6 * std::fabs(dVdP / c.V0(k.T, k.P)))
        << k.T << " " << k.P;
    EXPECT_EQ(d.Conductivite(), 0.2);
    EXPECT_EQ(d.CapaciteCalorifique(), 1500.);
    EXPECT_EQ(d.TauxCrista(), nullptr);
  }
  // P = 0: V = V0 + Vt and compressibilite = C/B - (dVt/dP)/V0
  {
    double V = 0.;
    const ThermoDonnee d = t.Donnees(100., 0., nullptr, &V);
    EXPECT_NEAR(V, c.V0(100., 0.) + c.Vt(100., 0.), 1e-14 * V);
    EXPECT_NEAR(d.Compressibilite(), 0.0894 / c.B(100., 0.) + c.b9 * c.Vt(100., 0.) / c.V0(100., 0.), 1e-20);
  }
}

TEST(Loi_de_Tait, CasLimites)
{
  Coefs c;
  c.b5 = 0.;
  c.b6 = 0.;  // Ttrans = b5 = 0 whatever the pressure; 0 is interpolated exactly
  Tait t(c);
  // T exactly at the transition: the melt coefficients
  double Ttrans = 0., V = 0.;
  t.Donnees(0., 1.e7, &Ttrans, &V);
  ASSERT_EQ(t.loi.Temperature_courante(), 0.);
  EXPECT_EQ(Ttrans, 0.);
  EXPECT_DOUBLE_EQ(V, c.b1m * (1. - 0.0894 * std::log(1. + 1.e7 / c.b3m)));

  // tension counts as no pressure, for the volume and the stored pressure
  Tait p(Coefs(), " lambda= 0.2 cp= 1500 prepa_sortie_post= 1\n");
  EXPECT_TRUE(p.loi.Prepa_sortie_post());  // taken on the cp record
  Save save(p.loi.New_et_Initialise());
  const ThermoDonnee d0 = p.Donnees(100., 0.);
  const ThermoDonnee dn = p.Donnees(100., -3.e6, nullptr, nullptr, save.get());
  EXPECT_EQ(dn.Dilatation(), d0.Dilatation());
  EXPECT_EQ(dn.Compressibilite(), d0.Compressibilite());
  EXPECT_EQ(dynamic_cast<SaveTait&>(*save).stock_para->pression, 0.);
  EXPECT_NEAR(dynamic_cast<SaveTait&>(*save).stock_para->temperature, 100., 1e-12);

  // without transition term: dV/dT = (1 - C ln x) V0' + C V0 P B'/(x B^2)
  Coefs s;
  s.b7 = 0.;
  Tait u(s);
  const double T = 100., P = 4.e7;
  const ThermoDonnee d = u.Donnees(T, P, nullptr, &V);
  const double B = s.B(T, P), x = 1. + P / B;
  const double D = (1. - 0.0894 * std::log(x)) * s.b2s + 0.0894 * s.V0(T, P) * P * (-s.b4s * B) / (x * B * B);
  EXPECT_NEAR(d.Dilatation(), D / (3. * V), 1e-12 * std::fabs(D / V));
}

TEST(Loi_de_Tait, Arrets)
{
  {
    Coefs c;
    c.b3s = 0.;
    Tait t(c);
    KV_EXPECT_STOP(t.Donnees(100., 1.e6), "\n erreur le coef B(T) de la loi de Tait est egal a zero 0 il y aura des "
                                          "divisions par zero donc arret ! ");
  }
  {
    Tait t;
    t.Donnees(100., 0.);
    double Ttrans = 0., V = 0.;
    const double B = Coefs().B(100., 0.);
    KV_EXPECT_STOP(t.loi.Calcul_diff_valeurs(-2. * B, Ttrans, V),
                   "\n erreur dans la loi de Tait 1.+P/bT est <= a zero ");
  }
  {
    // V0 = 0 at T = 100 and no transition term: no volume
    Coefs c;
    c.b1s = 50. * c.b2s;
    c.b7 = 0.;
    Tait t(c);
    KV_EXPECT_STOP(t.Donnees(100., 0.), "\n erreur dans la loi de Tait le volume specifique est nulle  ");
  }
}

// The law gives no heat flux: a thermal point computed with it stops the run with the
// law's message, and the stop comes out of the point computation as the error exit, not
// as a failure of the law that a step reduction would retry.
TEST(Loi_de_Tait, PasDeFluxAuPointThermique)
{
  Tait t;
  thermotest::PointThermiqueElement e;
  e.Temperatures(100., Coordonnee(1., 0., 0.), 110., Coordonnee(0., 2., 0.));
  const char* const message = "\n *** erreur, methode non implantee actuellement: \n Loi_de_Tait::Calcul_DfluxH_tdt(.. ";
  KV_EXPECT_EXCEPTION(e.Calcul(t.loi, nullptr, t.pb.algo), ErrSortie, message);
  // the kinematics were done before the flux
  EXPECT_NEAR(e.pti.Norme_gradT(), 4., 1e-12);
  EXPECT_FALSE(e.pti.Tps_cpu_loi_comp().Comptage_en_cours());
  // called directly as well
  ThermoDonnee d;
  const Met_abstraite::Impli& ex = e.p.def->Cal_implicit(true, false);
  KV_EXPECT_STOP(t.loi.Calcul_DfluxH_tdt(1., e.pti, 1., e.tab_ddl, *e.p.def, e.d_gradTB, e.d_fluxH, d, e.energ,
                                         e.energ_t, ex),
                 message);
}

TEST(Loi_de_Tait, ErreursDeLecture)
{
  Probleme pb;
  const std::string b1 = " b1s= 1 b2s= 2 b3s= 3 b4s= 4\n", b2 = " b1m= 1 b2m= 2 b3m= 3 b4m= 4\n",
                    b3 = " b5= 1 b6= 2 b7= 3 b8= 4 b9= 5\n";
  const struct { std::string bloc; const char* message; const char* tag; } cas[] = {
      {"coefficients_b\n", "\n erreur en lecture des coefficients bi, on attendait le mot cle coefficients_bi et on a lue "
                           "coefficients_b",
       "**erreur1** Loi_de_Tait::LectureDonneesParticulieres (... "},
      {"coefficients_bi\n b1s= 1 b2s= 2 b3= 3 b4s= 4\n",
       "\n erreur en lecture des coefficients bis,  un des labels de coefficients n'est pas correcte,  on a lue b1s= 1 "
       "b2s= 2 b3= 3 b4s= 4 ",
       "**erreur2** Loi_de_Tait::LectureDonneesParticulieres (... "},
      {"coefficients_bi\n" + b1 + " b1m= 1 b2m= 2 b3m= 3 b4s= 4\n",
       "\n erreur en lecture des coefficients bim,  un des labels de coefficients n'est pas correcte,  on a lue ",
       "**erreur3** Loi_de_Tait::LectureDonneesParticulieres (... "},
      {"coefficients_bi\n" + b1 + b2 + " b5= 1 b6= 2 b7= 3 b8= 4 b10= 5\n",
       "\n erreur2 en lecture des coefficients bi,  un des labels de coefficients n'est pas correcte,  on a lue b5= 1 b6= "
       "2 b7= 3 b8= 4 b10= 5 ",
       "**erreur4** Loi_de_Tait::LectureDonneesParticulieres (... "},
      {"coefficients_bi\n" + b1 + b2 + b3 + " lamda= 1 cp= 2\n",
       "\n erreur en lecture de la conductivite, on attendait le mot cle lambda=",
       "**erreur5** Loi_de_Tait::LectureDonneesParticulieres (... "},
      {"coefficients_bi\n" + b1 + b2 + b3 + " lambda= c1 lambda_thermo_dependant_\n",
       "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle lambda_thermo_dependant_ suivi du nom "
       "d'une courbe de charge ou de la courbe elle meme ",
       "**erreur6** Loi_de_Tait::LectureDonneesParticulieres (... "},
      {"coefficients_bi\n" + b1 + b2 + b3 + " lambda= 1 c= 2\n",
       "\n erreur en lecture de la capacite calorifique, on attendait le mot cle cp=",
       "**erreur7** Loi_de_Tait::LectureDonneesParticulieres (... "},
      {"coefficients_bi\n" + b1 + b2 + b3 + " lambda= 1 cp= c1 cp_thermo_dependant_\n",
       "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle cp_thermo_dependant_",
       "**erreur8** Loi_de_Tait::LectureDonneesParticulieres (... "},
      {"coefficients_bi\n" + b1 + b2 + b3 + " lambda= 1 cp= 2\n autre\n",
       "\n erreur on ne trouve pas le mot cle fin_loi_tait, verifiez les donnes de la loi !",
       "**erreur9** Loi_de_Tait::LectureDonneesParticulieres (... "},
      // cp given by a curve: the record after the curve is passed over whatever it holds
      {"coefficients_bi\n" + b1 + b2 + b3 + " lambda= 1 cp= cp_thermo_dependant_ c1\n",
       "\n erreur on ne trouve pas le mot cle fin_loi_tait, verifiez les donnes de la loi !",
       "**erreur9** Loi_de_Tait::LectureDonneesParticulieres (... "},
  };
  for (const auto& c : cas)
  {
    Bloc b(c.bloc + "fin_loi_tait\nsuite\n", "c1 COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n");
    Loi_de_Tait loi;
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { loi.LectureDonneesParticulieres(b.lecteur(), b.courbes, b.fonctions); }, &sortie))
        << c.bloc;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << c.bloc << "\n" << sortie;
    EXPECT_NE(sortie.find(c.tag), std::string::npos) << c.bloc << "\n" << sortie;
  }
}

TEST(Loi_de_Tait, RecordsEtSortiePostTraitement)
{
  // neither option: no record, nothing displayed
  {
    Tait t;
    EXPECT_EQ(t.loi.New_et_Initialise(), nullptr);
    EXPECT_EQ(kvtest::CaptureCout([&] { t.loi.AfficheDataSpecif(std::cout, nullptr); }), "");
    List_io<TypeQuelconque> liste;
    t.loi.ListeGrandeurs_particulieres(true, liste);
    EXPECT_TRUE(liste.empty());
  }
  // both options, prepa_sortie_post= on the record after cp's curve
  Tait t(Coefs(), " lambda= lambda_thermo_dependant_ c1\n cp= cp_thermo_dependant_ c1\n"
                  " prepa_sortie_post= 1\n type_de_calcul_= 1 Cristalinite_= HOFFMAN\n"
                  "coefficientsLoiHoffman_\n n= 3 G0= 283 N01= 0.156\n N02= 15.1 Ustar= 6250 Tinf= 243 Kg= 550000\n"
                  " Tm= 483 alphaP= 2.83e-7 betaP= -2.08e-16 X_inf= 0.684\n fin_coefficientsLoiHoffman_\n");
  EXPECT_EQ(t.b.Courant(), "suite");
  EXPECT_TRUE(t.loi.ThermoDependante());
  EXPECT_TRUE(t.loi.Prepa_sortie_post());
  ASSERT_NE(t.loi.Loi_crista(), nullptr);
  Save save(t.loi.New_et_Initialise());
  SaveTait& s = dynamic_cast<SaveTait&>(*save);
  ASSERT_NE(s.stock_para, nullptr);
  ASSERT_NE(dynamic_cast<Hoffman1::SaveCrista_Hoffman1*>(s.save_crista), nullptr);

  t.pb.algo.Modif_temps(1., 0.5);
  t.pt.Temperatures(120., 110.);
  ThermoDonnee d;
  t.loi.Cal_donnees_thermiques(1.e5, save.get(), *t.pt.def, 2.e5, TEMPS_tdt, d);
  ASSERT_NE(d.TauxCrista(), nullptr);
  EXPECT_GT(*d.TauxCrista(), 0.);
  EXPECT_NEAR(d.Conductivite(), 1. + 2. * 110., 1e-9);
  EXPECT_NEAR(d.CapaciteCalorifique(), 1. + 2. * 110., 1e-9);

  EXPECT_EQ(s.stock_para->pression, 2.e5);
  EXPECT_NEAR(s.stock_para->temperature, 110., 1e-12);
  s.stock_para->temperature = 110.;
  std::ostringstream bi;
  save->Ecriture_base_info(bi, 1);
  EXPECT_EQ(bi.str(), "\n S_R_LoiTait   1  200000 110  1  \n S_R_Hoffman  0 ");
  Save copie(save->Nevez_SaveResul());
  ASSERT_NE(dynamic_cast<SaveTait*>(copie.get()), nullptr);
  std::istringstream ent(bi.str());
  copie->Lecture_base_info(ent, 1);
  std::istringstream faux("\n S_R_LoiIso_thermo   1  0 0  1 ");
  KV_EXPECT_STOP(copie->Lecture_base_info(faux, 1),
                 "\n erreur en lecture du conteneur pour la loi thermo physique de Tait \n "
                 "Loi_de_Tait::SaveResul_Loi_de_Tait::Lecture_base_info(..");
  const std::string aff = kvtest::CaptureCout([&] { t.loi.AfficheDataSpecif(std::cout, save.get()); });
  EXPECT_EQ(aff.find("\n S_R_LoiTait  pression= 200000 temperature= 110  cristalinite : \n S_R_Hoffman "), 0u) << aff;
}

TEST(Loi_de_Tait, GrandeursParticulieres)
{
  Coefs c;
  Tait t(c, " lambda= 0.2 cp= 1500 prepa_sortie_post= 1\n");
  EXPECT_TRUE(t.loi.Prepa_sortie_post());
  Save save(t.loi.New_et_Initialise());
  t.Donnees(100., 3.e7, nullptr, nullptr, save.get());
  List_io<TypeQuelconque> liste;
  t.loi.ListeGrandeurs_particulieres(true, liste);
  ASSERT_EQ(liste.size(), 8u);
  // computed again from the stored pressure and temperature, whatever the last point was
  double V = 0.;
  const ThermoDonnee d = t.Donnees(100., 3.e7, nullptr, &V);
  t.Donnees(200., 0.);
  std::list<int> decompte;
  t.loi.Grandeur_particuliere(true, liste, save.get(), decompte);
  const struct { EnumTypeQuelconque e; double v; } attendus[] = {
      {TEMPERATURE_LOI_THERMO_PHYSIQUE, 100.}, {PRESSION_LOI_THERMO_PHYSIQUE, 3.e7},
      {TEMPERATURE_TRANSITION, 153.},          {VOLUME_SPECIFIQUE, V},
      {COEFF_DILATATION_LINEAIRE, d.Dilatation()}, {CONDUCTIVITE, 0.2},
      {CAPACITE_CALORIFIQUE, 1500.},           {COEFF_COMPRESSIBILITE, d.Compressibilite()}};
  int i = 0;
  for (TypeQuelconque& tq : liste)
  {
    EXPECT_EQ(tq.EnuTypeQuelconque().EnumTQ(), attendus[i].e);
    const double v = *dynamic_cast<Grandeur_scalaire_double&>(*tq.Grandeur_pointee()).ConteneurDouble();
    EXPECT_NEAR(v, attendus[i].v, 1e-12 * std::fabs(attendus[i].v)) << i;
    ++i;
  }
}

TEST(Loi_de_Tait, Reprise)
{
  Tait t(Coefs(), " lambda= 0.25 cp= cp_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 7. 3. fin_coef\n"
                  " prepa_sortie_post= 1\n");
  const std::string bi = Reprise(t.loi);
  EXPECT_EQ(bi.find(" LOI_DE_TAIT \n b1s= 0.001 b2s= 1.9999999999999999e-07 b3s= 300000000 b4s= 0.0040000000000000001 "
                    "\n b1m= 0.0011000000000000001 b2m= 5.9999999999999997e-07 b3m= 200000000 b4m= 0.0050000000000000001 "
                    "\n b5= 150 b6= 9.9999999999999995e-08 b7= 5.0000000000000002e-05 b8= 0.10000000000000001 b9= "
                    "1e-08 \n\n  lambda= 0 0.25 \n  cp= 1 fonction_cp_temperature _ COURBEPOLYNOMIALE "),
            0u)
      << bi;
  EXPECT_NE(bi.find("\n prepa_sortie_post= 1 \n type_de_calcul= 0"), std::string::npos) << bi;
  Loi_de_Tait relue;
  LesReferences refs;
  std::istringstream ent(bi + " fin");
  relue.Lecture_base_info_loi(ent, 1, refs, t.b.courbes, t.b.fonctions);
  EXPECT_EQ(Reprise(relue), bi);
  EXPECT_TRUE(relue.ThermoDependante());
  // the copy too
  std::unique_ptr<CompThermoPhysiqueAbstraite> copie(t.loi.Nouvelle_loi_identique());
  EXPECT_EQ(Reprise(dynamic_cast<Loi_de_Tait&>(*copie)), bi);
  std::istringstream faux(" LOI_ISO_THERMO ");
  KV_EXPECT_STOP(relue.Lecture_base_info_loi(faux, 1, refs, t.b.courbes, t.b.fonctions),
                 "\n erreur en lecture de la loi : LOI_DE_TAIT, on attendait le mot cle : LOI_DE_TAIT "
                 "\n Loi_de_Tait::Lecture_base_info_loi(...");
}
