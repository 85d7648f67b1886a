// The UMAT-mode driver of the mechanical law base on a point whose bases come from the
// UMAT record: stress, energies and position back into the record, strain rate, checks of
// the record, failure routing, pressure handed to the thermal law, thickness ratio of a
// plane-stress law.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "KvTestSupport.h"
#include "PiloteFixture.h"
#include "Resolin/Mat_pleine.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"
#include "laws/thermal/ThermoDonnee.h"
#include "umat/Def_Umat.h"
#include "umat/Met_ElemPoint.h"
#include "umat/UmatAbaqus.h"

using namespace pilotetest;

namespace {

// One UMAT point of tensor dimension e in a 3D problem: its node, metric, strain object,
// saved strain data, point storage and record.
struct PointUmat
{
  std::unique_ptr<ParaGlob> para;
  ParaAlgoControle pa;
  std::unique_ptr<Noeud> noeud;
  Tableau<Noeud*> tab;
  std::unique_ptr<Met_ElemPoint> met;
  Tableau<Mat_pleine> dphi;
  Tableau<Vecteur> phi;
  std::unique_ptr<Def_Umat> def;
  std::unique_ptr<Deformation::SaveDefResul> save;
  PtIntegMecaInterne pt;
  UmatAbaqus umat;

  explicit PointUmat(int e)
      : para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr),
        tab(1),
        dphi(1, Mat_pleine(e, 1)),
        phi(1, Vecteur(1, 1.)),
        pt(e),
        umat(3, e)
  {
    Tableau<Ddl> ddl(3);
    for (int i = 1; i <= 3; i++) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), 0.5 * i, LIBRE);
    noeud = std::make_unique<Noeud>(1, Coordonnee(0.5, 1., 1.5), Coordonnee(0.6, 1., 1.5),
                                    Coordonnee(0.7, 1., 1.5), ddl, 1);
    tab(1) = noeud.get();
    DdlElement tab_ddl(1, 3);
    for (int i = 1; i <= 3; i++) tab_ddl.Change_Enum(1, i, static_cast<Enum_ddl>(X1 + i - 1));
    Tableau<Enum_variable_metrique> liste(id_gradVBB_tdt);
    for (int v = iM0; v <= id_gradVBB_tdt; v++) liste(v) = static_cast<Enum_variable_metrique>(v);
    met = std::make_unique<Met_ElemPoint>(3, e, tab_ddl, liste, 1);
    def = std::make_unique<Def_Umat>(*met, tab, dphi, phi, DEFORMATION_STANDART);
    def->ChangeNumInteg(1);
    save.reset(def->New_et_Initialise());
    def->Mise_a_jour_data_specif(save.get());
    // the outside code's request: a stretch of 1.1 along the first axis
    umat.giB_tdt.CoordoB(1)(1) = 1.1;
    umat.dim_tens = e;
    umat.nb_tau_ij = e == 3 ? 3 : 1;
    umat.nb_ij_tenseur = umat.dim_tens + umat.nb_tau_ij;
    umat.temps_t = 1.;
    umat.temps_tdt = 1.1;
    umat.delta_t = 0.1;
    umat.temper_t = 300.;
    umat.delta_temper = 10.;
    umat.eps_tdt->Coor(1, 1) = 0.1;
    umat.delta_eps->Coor(1, 1) = 0.02;
    umat.sigma->Coor(1, 1) = -6.;
    umat.sigma->Coor(2, 2) = -3.;
    umat.energie_elastique = 1.;
    umat.dissipation_plastique = 2.;
    umat.dissipation_visqueuse = 3.;
    def->Mise_a_jourUmat(umat);
  }
  ~PointUmat() { pa.Modif_temps(0., 0.); }
  PointUmat(const PointUmat&) = delete;
  PointUmat& operator=(const PointUmat&) = delete;

  void Appel(Loi_comp_abstraite& loi, CompThermoPhysiqueAbstraite* loiTP = nullptr)
  {
    loi.ComportementUmat(nullptr, *def, pt, pa, nullptr, loiTP, loiTP != nullptr, umat, true);
  }
};

TEST(Loi_comp_abstraite_umat, ResultsGoBackIntoTheRecord)
{
  PointUmat p(3);
  LoiEssai loi(DEFORMATION_STANDART);
  p.Appel(loi);
  // sigma = 2 eps, in the record and at the point
  EXPECT_EQ((*p.umat.sigma)(1, 1), 0.2);
  EXPECT_EQ((*p.umat.sigma)(2, 2), 0.);
  EXPECT_EQ(p.pt.SigHH()(1, 1), 0.2);
  // the stress at t that the point saw is the record's stress on entry
  EXPECT_EQ(p.pt.SigHH_t()(1, 1), -6.);
  EXPECT_EQ(p.pt.EpsBB()(1, 1), 0.1);
  // energies at t+dt written back
  EXPECT_EQ(p.umat.energie_elastique, 5.);
  EXPECT_EQ(p.umat.dissipation_plastique, 3.);
  EXPECT_EQ(p.umat.dissipation_visqueuse, 0.);
  // strain rate: increment / time increment
  EXPECT_NEAR(loi.deps_recu, 0.2, 1e-15);
  EXPECT_NEAR(p.pt.DepsBB()(1, 1), 0.2, 1e-15);
  // the algorithm's time is the record's
  EXPECT_EQ(ParaAlgoControle::Variables_de_temps().TempsCourant(), 1.1);
  EXPECT_EQ(ParaAlgoControle::Variables_de_temps().IncreTempsCourant(), 0.1);
  // position of the point at t+dt into the record
  for (int i = 1; i <= 3; i++) EXPECT_EQ(p.umat.coordonnee(i), p.pt.M_tdt()(i));
  EXPECT_NEAR(p.pt.M_tdt()(1), 0.7, 1e-15);
  // the metric comes from the record's bases: Jacobian 1.1 at t+dt, 1 at 0
  EXPECT_NEAR(*p.met->Conteneur_Umat().jacobien_tdt, 1.1, 1e-14);
  EXPECT_NEAR(*p.met->Conteneur_Umat().jacobien_0, 1., 1e-14);
  // equivalent strains: a strain 0.1 along one axis of an orthonormal frame (metric at
  // t+dt 1.21 along it) gives 2|e|/3 with e = 0.1/1.21
  EXPECT_NEAR(p.pt.Deformation_equi()(2), 2. * 0.1 / 1.21 / 3., 1e-14);
  EXPECT_NEAR(p.pt.Sig_equi()(1), 0.2 * 1.21, 1e-13);
  EXPECT_EQ(loi.Ptintmeca_en_cours(), nullptr);
}

TEST(Loi_comp_abstraite_umat, ZeroTimeIncrementGivesAZeroRate)
{
  PointUmat p(3);
  p.umat.delta_t = 0.;
  LoiEssai loi(DEFORMATION_STANDART);
  p.Appel(loi);
  EXPECT_EQ(loi.deps_recu, 0.);
}

TEST(Loi_comp_abstraite_umat, ARecordThatCannotBeUsedStops)
{
  {
    PointUmat p(3);
    p.umat.dim_tens = 7;
    LoiEssai loi(DEFORMATION_STANDART);
    KV_EXPECT_STOP(p.Appel(loi), "enregistrement Umat recu incorrect, dim_tens= 7");
    EXPECT_EQ(loi.nb_contrainte, 0);
  }
  {
    PointUmat p(3);
    p.umat.delta_t = std::numeric_limits<double>::quiet_NaN();
    LoiEssai loi(DEFORMATION_STANDART);
    KV_EXPECT_STOP(p.Appel(loi), "temps ou temperature non fini");
  }
}

TEST(Loi_comp_abstraite_umat, FailuresOfTheLaw)
{
  struct Cas
  {
    Lancer lance;
    bool non_convergence;
  };
  for (const Cas& c : {Cas{Lancer::runtime, true}, Cas{Lancer::entier, true}, Cas{Lancer::sortie_finale, false}})
  {
    PointUmat p(3);
    LoiEssai loi(DEFORMATION_STANDART);
    loi.dans_contrainte = c.lance;
    bool nc = false, finale = false;
    try
    {
      p.Appel(loi);
    }
    catch (ErrNonConvergence_loiDeComportement&)
    {
      nc = true;
    }
    catch (ErrSortieFinale&)
    {
      finale = true;
    }
    EXPECT_EQ(nc, c.non_convergence);
    EXPECT_EQ(finale, !c.non_convergence);
    EXPECT_FALSE(loi.Temp_CPU_loi().Comptage_en_cours());
    EXPECT_EQ(loi.Ptintmeca_en_cours(), nullptr);
  }
}

// Records the pressure and the time it is given; dilatation coefficient 1e-3.
class LoiThermiquePression : public CompThermoPhysiqueAbstraite
{
 public:
  LoiThermiquePression() : CompThermoPhysiqueAbstraite(LOI_ISO_THERMO, CAT_THERMO_PHYSIQUE, 4) {}
  void LectureDonneesParticulieres(UtilLecture*, LesCourbes1D&, LesFonctions_nD&) override {}
  void Affiche() const override {}
  void Lecture_base_info_loi(std::istream&, int, LesReferences&, LesCourbes1D&, LesFonctions_nD&) override {}
  void Ecriture_base_info_loi(std::ostream&, int) override {}
  void Info_commande_LoisDeComp(UtilLecture&) override {}
  CompThermoPhysiqueAbstraite* Nouvelle_loi_identique() const override { return new LoiThermiquePression(*this); }
  // no heat flux: these tests use the law for its thermal data only
  void Calcul_DfluxH_tdt(const double&, PtIntegThermiInterne&, const double&, DdlElement&, const Deformation&,
                         Tableau<CoordonneeB>&, Tableau<CoordonneeH>&, ThermoDonnee&, EnergieThermi&,
                         const EnergieThermi&, const Met_abstraite::Impli&) override
  {
  }
  void Cal_donnees_thermiques(const double& p_t, SaveResul*, const Deformation&, const double& p_tdt, Enum_dure t,
                              ThermoDonnee& d) override
  {
    P_t = p_t;
    P_tdt = p_tdt;
    temps = t;
    d.ChangeAlphaTLambdaCp(1e-3, 0., 0.);
  }
  double P_t = 0., P_tdt = 0.;
  Enum_dure temps = TEMPS_0;
};

TEST(Loi_comp_abstraite_umat, ACompressedPointHasAPositivePressure)
{
  PointUmat p(3);
  LoiEssai loi(DEFORMATION_STANDART);
  LoiThermiquePression loiTP;
  p.Appel(loi, &loiTP);
  // record stress (-6, -3, 0): P = -tr/3 = 3, for both times
  EXPECT_DOUBLE_EQ(loiTP.P_t, 3.);
  EXPECT_DOUBLE_EQ(loiTP.P_tdt, 3.);
  EXPECT_EQ(loiTP.temps, TEMPS_tdt);
  // temperatures: 0 at 0, the record's at t, plus its increment at t+dt
  EXPECT_EQ(loi.Temperature_t(), 300.);
  EXPECT_EQ(loi.temperature_en_vigueur, 310.);
  EXPECT_EQ(loi.alpha_recu, 1e-3);
  // the law receives the record's strain unchanged (no subtraction)
  EXPECT_EQ(p.pt.EpsBB()(1, 1), 0.1);
  EXPECT_EQ(loi.dernier_repercute, TEMPS_tdt);
}

TEST(Loi_comp_abstraite_umat, ThicknessRatioOfAPlaneStressLaw)
{
  PointUmat p(2);
  LoiEssai loi(DEFORMATION_STANDART, ISOELAS2D_C, 2);
  p.Appel(loi);
  EXPECT_EQ(p.umat.N_tdt(3), 0.75);
  PointUmat q(3);
  LoiEssai loi3(DEFORMATION_STANDART);
  q.Appel(loi3);
  EXPECT_EQ(q.umat.N_tdt(3), 0.);
}

}  // namespace
