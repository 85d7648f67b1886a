// A step of explicit central differences allocates nothing once warm, whatever load the
// block carries: a force per unit area, a pressure, a following surface force or a
// hydrostatic pressure on its top faces, or a force per unit volume. A small block of
// hexahedra runs in process with 12 and with 32 steps (both more than the converged
// increments the algorithm keeps), after two runs that warm the process; the heap
// allocations of the two calculations (this folder's counting operator new) are the same.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "RepertoireTemporaire.h"
#include "algorithms/Algori.h"
#include "frame/ParaGlob.h"
#include "frame/VariablesTemps.h"
#include "project/Projet.h"
#include "project/PrototypesElements.h"

// Named: the folder's files are compiled in batches, where Maillage, Charge... are taken.
namespace pas_explicite {

// nx x ny x nz hexahedra of side h, nodes numbered from 1, x fastest (face 4 of an element
// is its top).
constexpr int kNx = 2, kNy = 2, kNz = 3;
constexpr double kH = 0.25;

int Numero(int i, int j, int k) { return 1 + i + (kNx + 1) * (j + (kNy + 1) * k); }

std::string Bloc()
{
  std::ostringstream o;
  o << "nom_maillage BLOC\nnoeuds\n" << (kNx + 1) * (kNy + 1) * (kNz + 1) << " NOEUDS\n";
  for (int k = 0; k <= kNz; ++k)
    for (int j = 0; j <= kNy; ++j)
      for (int i = 0; i <= kNx; ++i) o << Numero(i, j, k) << " " << i * kH << " " << j * kH << " " << k * kH << "\n";
  o << "elements\n" << kNx * kNy * kNz << " ELEMENTS\n";
  int e = 0;
  for (int k = 0; k < kNz; ++k)
    for (int j = 0; j < kNy; ++j)
      for (int i = 0; i < kNx; ++i)
        o << ++e << " HEXAEDRE LINEAIRE " << Numero(i, j, k) << " " << Numero(i + 1, j, k) << " "
          << Numero(i + 1, j + 1, k) << " " << Numero(i, j + 1, k) << " " << Numero(i, j, k + 1) << " "
          << Numero(i + 1, j, k + 1) << " " << Numero(i + 1, j + 1, k + 1) << " " << Numero(i, j + 1, k + 1) << "\n";
  return o.str();
}

std::string References()
{
  std::ostringstream o;
  o << " N_BAS";
  for (int j = 0; j <= kNy; ++j)
    for (int i = 0; i <= kNx; ++i) o << " " << Numero(i, j, 0);
  o << "\n F_HAUT";
  for (int e = kNx * kNy * (kNz - 1) + 1; e <= kNx * kNy * kNz; ++e) o << " " << e << " 4";
  o << "\n E_TOUT";
  for (int e = 1; e <= kNx * kNy * kNz; ++e) o << " " << e;
  o << "\n";
  return o.str();
}

// About a quarter of the critical step of the side over the dilatational wave speed.
constexpr double kDt = 0.01;

std::string Commande(const std::string& charge, int pas)
{
  std::ostringstream o;
  o.precision(17);
  o << "dimension 3\nniveau_commentaire 0\nTYPE_DE_CALCUL\ndynamique_explicite\n< b.kor\n< b.lis\n"
    << "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS\n    210000. 0.3\n"
    << "masse_volumique\n  E_TOUT 7800.\ncharges\n  " << charge << " TEMPS_MINI= -1.\n"
    << "blocages\n  N_BAS UX UY UZ\ntypecharge\n  TYPE3\ncontrole\n  DELTAt " << kDt << "\n  TEMPSFIN "
    << pas * kDt << "\n  MAXINCRE " << pas + 10 << "\n  SAUVEGARDE 0\n"
    << "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
    << "resultats pas_de_sortie_finale_\n  COPIE 0\n_fin_point_info_\n";
  return o.str();
}

// Takes what the calculation prints, keeps nothing (a captured text would allocate as it
// grows).
class Muet : public std::streambuf
{
 protected:
  int overflow(int c) override { return c; }
};

struct Resultat
{
  long allocations = 0;  // of Projet::Calcul
  bool abouti = false;
  double temps = 0.;
};

// The calculation of `pas` steps under `charge`, in a fresh folder.
Resultat Lance(const std::string& charge, int pas)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("b.kor", Bloc());
  RepertoireTemporaire::Ecrire("b.lis", References());
  RepertoireTemporaire::Ecrire("b.info", Commande(charge, pas));
  kvtest::CinScript cin("");
  PrototypesElements prototypes;
  std::string mode;
  std::vector<const char*> args = {"KVpp", "-f", "b"};
  Resultat c;
  Muet muet;
  std::streambuf* ancien = std::cout.rdbuf(&muet);
  try
  {
    auto projet = std::make_unique<Projet>(mode, int(args.size()), args.data());
    projet->Lecture();
    const long avant = kvtest::nb_allocations;
    projet->Calcul();
    c.allocations = kvtest::nb_allocations - avant;
    c.abouti = !projet->Algori_projet()->Calcul_non_abouti();
    c.temps = ParaGlob::Variables_de_temps()->TempsCourant();
  }
  catch (...)
  {
    c.abouti = false;
  }
  std::cout.rdbuf(ancien);
  return c;
}

struct CasCharge
{
  const char* nom;
  const char* ligne;  // the record of the load
};

const CasCharge kCharges[] = {
    {"surfacique", "F_HAUT UNIFORME 0. 0. -100."},
    {"pression", "F_HAUT PRESSION 100."},
    {"pression_suiveuse", "F_HAUT PRESSDIR 0. 0. -100."},
    {"hydrostatique", "F_HAUT PHYDRO 0. 0. 1.  0. 0. 10.  100."},
    {"volumique", "E_TOUT VOLUMIQUE 0. 0. -100."},
};

class AllocationsPasExplicite : public ::testing::TestWithParam<CasCharge>
{
};

}  // namespace pas_explicite

using pas_explicite::AllocationsPasExplicite;

TEST_P(AllocationsPasExplicite, AucuneParPasUneFoisChaud)
{
  const std::string charge = GetParam().ligne;
  // the first calculations of the process also set up what it keeps
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(pas_explicite::Lance(charge, 12).abouti);
  const pas_explicite::Resultat court = pas_explicite::Lance(charge, 12), long_ = pas_explicite::Lance(charge, 32);
  ASSERT_TRUE(court.abouti);
  ASSERT_TRUE(long_.abouti);
  EXPECT_NEAR(court.temps, 12 * pas_explicite::kDt, 1e-9 * pas_explicite::kDt);
  EXPECT_NEAR(long_.temps, 32 * pas_explicite::kDt, 1e-9 * pas_explicite::kDt);
  // the counter sees the calculation: its set-up allocates
  EXPECT_GT(court.allocations, 0);
  EXPECT_EQ(long_.allocations - court.allocations, 0)
      << "per step: " << (long_.allocations - court.allocations) / 20.;
}

INSTANTIATE_TEST_SUITE_P(Charges, AllocationsPasExplicite, ::testing::ValuesIn(pas_explicite::kCharges),
                         [](const ::testing::TestParamInfo<pas_explicite::CasCharge>& i) {
                           return std::string(i.param.nom);
                         });
