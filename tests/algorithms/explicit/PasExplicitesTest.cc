// The step of each explicit scheme, run in process on one degree of freedom: a bar fixed at
// one end whose other node, of lumped mass m, is pulled by a constant force F against the
// bar's stiffness k and launched at v0 (the force is there from time 0). After one, two and three steps the position,
// velocity and acceleration the node holds are those of the scheme's own update formula
// applied step by step, a(u) = (F - k u) / m giving the accelerations.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "algorithms/Algori.h"
#include "enums/Enum_ddl.h"
#include "frame/ParaGlob.h"
#include "frame/VariablesTemps.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "project/Projet.h"
#include "project/PrototypesElements.h"

namespace {

constexpr double kE = 210000., kA = 0.01, kRho = 7.8e-09, kL = 1.;
constexpr double kM = 0.5 * kRho * kA * kL;  // lumped mass of the free node
constexpr double kK = kE * kA / kL;
constexpr double kF = 1.e-4, kV0 = 1.;

double Acceleration(double u) { return (kF - kK * u) / kM; }

// State of the free node: displacement, velocity, acceleration.
struct Etat
{
  double u, v, a;
};

// One step of a scheme from the state at t and the acceleration of the step before (0 at
// the first step).
using Pas = std::function<Etat(const Etat& e, double a_prec, double dt)>;

struct Schema
{
  const char* nom;
  const char* type;        // the calculation type and its parameters
  bool zero_initial;       // a pass at zero step gives the acceleration of the initial state
  Pas pas;
};

const double kBetaChungLee = 1.037, kPhiZhai = 0.6, kGrandPhiZhai = 0.5, kPhiTchamwa = 1.05;

const Schema kSchemas[] = {
    {"differences_centrees", "dynamique_explicite\n", true,
     [](const Etat& e, double, double dt) {
       const double u = e.u + dt * e.v + 0.5 * dt * dt * e.a;
       const double a = Acceleration(u);
       return Etat{u, e.v + 0.5 * dt * (e.a + a), a};
     }},
    // the accelerations of the present state, then the positions and velocities
    {"chung_lee", "dynamique_explicite_chung_lee\n", false,
     [](const Etat& e, double, double dt) {
       const double a = Acceleration(e.u);
       const double b = kBetaChungLee;
       return Etat{e.u + dt * e.v + dt * dt * ((0.5 - b) * e.a + b * a), e.v + dt * (1.5 * a - 0.5 * e.a), a};
     }},
    {"zhai", "dynamique_explicite_zhai\nPARA_TYPE_DE_CALCUL\n  phi_minus= 0.6 grand_phi= 0.5 gamma= 0.5 beta= 0.25\n",
     false,
     [](const Etat& e, double a_prec, double dt) {
       const double u = e.u + dt * e.v + (0.5 + kGrandPhiZhai) * dt * dt * e.a - kGrandPhiZhai * dt * dt * a_prec;
       const double v = e.v + (1. + kPhiZhai) * dt * e.a - kPhiZhai * dt * a_prec;
       return Etat{u, v, Acceleration(u)};
     }},
    {"tchamwa", "dynamique_explicite_tchamwa\nPARA_TYPE_DE_CALCUL\n  phi= 1.05\n", false,
     [](const Etat& e, double, double dt) {
       const double u = e.u + dt * e.v + kPhiTchamwa * dt * dt * e.a;
       return Etat{u, e.v + dt * e.a, Acceleration(u)};
     }},
};

// The command file of n steps of dt, TEMPSFIN at the end of the last.
std::string Commande(const Schema& s, double dt, int n)
{
  std::ostringstream o;
  o.precision(17);
  o << "dimension 3\nniveau_commentaire 0\nTYPE_DE_CALCUL\n"
    << s.type << "< b.kor\n< b.lis\nchoix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS1D\n    " << kE
    << " 0.3\nmasse_volumique\n  E_tout " << kRho << "\nsections\n  E_tout " << kA << "\ncharges\n  N_2 PONCTUELLE "
    << kF << " 0. 0. TEMPS_MINI= -1.\nblocages\n  N_1 UX UY UZ\n  N_2 UY UZ\ninitialisation\n  N_2 'V1= " << kV0
    << "'\ntypecharge\n  TYPE3\ncontrole\n  DELTAt " << dt << "\n  DELTAtMAXI " << dt << "\n  TEMPSFIN "
    << n * dt << "\n  MAXINCRE " << n + 5
    << "\n  SAUVEGARDE 0\npara_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
    << "  LIMITATION_TEMPS_MAXI_STABLE 0\nresultats pas_de_sortie_finale_\n  COPIE 0\n_fin_point_info_\n";
  return o.str();
}

class PasExplicites : public ::testing::TestWithParam<Schema>
{
};

}  // namespace

TEST_P(PasExplicites, EtatDuNoeudSelonLaFormuleDuSchema)
{
  const Schema& s = GetParam();
  const double dt = 0.3 / std::sqrt(kK / kM);
  for (int n = 1; n <= 3; ++n)
  {
    SCOPED_TRACE(std::string(s.nom) + ", pas " + std::to_string(n));
    RepertoireTemporaire rep;
    RepertoireTemporaire::Ecrire("b.kor", "nom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0. 0. 0.\n  2 1. 0. 0.\n"
                                          "elements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n");
    RepertoireTemporaire::Ecrire("b.lis", " N_1 1\n N_2 2\n E_tout 1\n");
    RepertoireTemporaire::Ecrire("b.info", Commande(s, dt, n));
    kvtest::CinScript cin("");
    PrototypesElements prototypes;
    std::string mode;
    std::unique_ptr<Projet> projet;
    std::vector<const char*> args = {"KVpp", "-f", "b"};
    const auto r = kvtest::ExecuteJusquArret([&] {
      projet = std::make_unique<Projet>(mode, int(args.size()), args.data());
      projet->Lecture();
      projet->Calcul();
    });
    ASSERT_FALSE(r.arrete) << r.sortie;
    ASSERT_FALSE(projet->Algori_projet()->Calcul_non_abouti()) << r.sortie;
    EXPECT_NEAR(ParaGlob::Variables_de_temps()->TempsCourant(), n * dt, 1e-9 * dt);

    // the scheme's formula, step by step, from the acceleration of the initial state under
    // its load (present from 0) when a pass at zero step computes it, else from none
    Etat e{0., kV0, s.zero_initial ? Acceleration(0.) : 0.};
    double a_prec = 0.;
    for (int i = 0; i < n; ++i)
    {
      const Etat suivant = s.pas(e, a_prec, dt);
      a_prec = e.a;
      e = suivant;
    }
    const Noeud& noeud = projet->LesMaillages_projet()->Noeud_LesMaille(1, 2);
    // the bar's strains, of 1e-7, depart from linearity by that much; a wrong weight of any
    // term of a formula changes the results by a part in ten or more
    const double echelle_u = kV0 * dt, echelle_a = kF / kM + kK * kV0 * dt / kM;
    EXPECT_NEAR(noeud.Valeur_t(X1) - kL, e.u, 1e-5 * echelle_u);
    EXPECT_NEAR(noeud.Valeur_t(V1), e.v, 1e-5 * kV0);
    EXPECT_NEAR(noeud.Valeur_t(GAMMA1), e.a, 1e-5 * echelle_a);
  }
}

INSTANTIATE_TEST_SUITE_P(Schemas, PasExplicites, ::testing::ValuesIn(kSchemas),
                         [](const ::testing::TestParamInfo<Schema>& i) { return std::string(i.param.nom); });
