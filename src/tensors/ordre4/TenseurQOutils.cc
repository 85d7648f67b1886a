/*
 * Ends refused operations with a report and Sortie, reads and writes components as text, tests
 * conversions for symmetry, and differentiates a change of basis on the 6x6 storage. The functions
 * keep no state of their own; print level and digit count are asked for at each use.
 */
#include "tensors/ordre4/TenseurQOutils.h"

#include <iomanip>
#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/TenseurOutils.h"

namespace TenseurQOutils {

void DiviseurTropPetit(double r, const char* fin)
{
  std::cout << "\n erreur le diviseur est trop petit = " << r << fin << std::endl;
  Sortie(1);
}

// accent only selects the spelling of the message; the exit code here is 2, against 1 in the other
// reports.
void ProduitNonSymetrique(bool premier, const char* nom, bool accent)
{
  if (accent)
    std::cout << (premier ? "\n produit tensoriel a partir d'un premier tenseur non symétriques \n"
                          : "\n produit tensoriel a partir d'un second tenseur non symétriques \n");
  else
    std::cout << (premier ? "\n produit tensoriel a partir d'un premier tenseur non symetriques \n"
                          : "\n produit tensoriel a partir d'un second tenseur non symetriques \n");
  std::cout << nom;
  Sortie(2);
}

void ErreurIndiceQ(int i, int j, int k, int l, const char* nom)
{
  std::cout << "\nErreur : composante inexistante !\n"
            << " i = " << i << ", j = " << j << ", k = " << k << ", l = " << l << "\n"
            << nom << std::endl;
  Sortie(1);
}

std::string TexteTransDimension(int code, const char* nom)
{
  // The sign is dropped, so -30 is reported as 30; the parenthesis stays open for the caller to
  // complete.
  return std::string(" *** erreur, la dimension: ") + ChangeEntierSTring(code < 0 ? -code : code) +
         "n'est pas prise en compte \n " + nom + "::Affectation_trans_dimension(";
}

void LitEnteteQ(std::istream& entree, const char* nom)
{
  std::string mot;
  entree >> mot;
  // At end of stream mot stays empty, which differs from a class name and stops the run too.
  if (mot != nom) Sortie(1);
}

void EcritQ(std::ostream& sort, const char* nom, const double* t, int n)
{
  sort << nom << " ";
  for (int k = 0; k < n; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

void AfficheTable(std::ostream& sort, const double* t, int n, bool lignesVides)
{
  // Precision is not part of the format flags, so it needs its own save and restore.
  const std::ios_base::fmtflags drapeaux = sort.flags();
  const std::streamsize precision = sort.precision();
  sort << "\n";
  for (int J = 1; J <= n; ++J) sort << std::setw(15) << J;
  for (int I = 1; I <= n; ++I) {
    sort << '\n' << std::setw(4) << I;
    for (int J = 1; J <= n; ++J) sort << std::setw(15) << std::setprecision(7) << t[n * (I - 1) + (J - 1)];
    if (lignesVides) sort << '\n';
  }
  if (!lignesVides) sort << '\n';
  sort << std::endl;
  sort.flags(drapeaux);
  sort.precision(precision);
}

bool NonSymetriqueQ(double v, double vji, double vlk, double m)
{
  const double am = m < 0. ? -m : m;
  // With a negligible scale m, the differences would be rounding noise, so the tensor counts as
  // symmetric.
  if (am < ConstMath::trespetit) return false;
  return diffpourcent(v, vji, m, ConstMath::unpeupetit) || diffpourcent(v, vlk, m, ConstMath::unpeupetit);
}

void AvertitNonSymetrique(const char* variance, int i, int j, int k, int l, double v,
                          double vji, double vlk, const char* ctor, int niveau_mini)
{
  // The two thresholds are independent: at level 3 with niveau_mini 0, only the warning line
  // appears. The run continues either way.
  const int niveau = TenseurOutils::NiveauImpression();
  if (niveau > 5)
    std::cout << "\n tenseur" << variance << " (ijkl= " << i << "," << j << "," << k << "," << l
              << ")= " << v << " " << vji << " " << vlk;
  if (niveau > niveau_mini)
    std::cout << "WARNING ** erreur constructeur, tenseur non symetrique, " << ctor;
}

// R must not overlap dX, which is still read while R is filled. One row serves (i,j) and (j,i),
// which holds for a symmetric X.
void VarNouvelleBase36(const double g[3][3], const double dg[3][3][3][3], const double X[3][3],
                       const double* dX, double* R)
{
  for (int P = 0; P < 6; ++P) {
    const int i = ii6[P] - 1, j = jj6[P] - 1;
    for (int Q = 0; Q < 6; ++Q) {
      const int k = ii6[Q] - 1, l = jj6[Q] - 1;
      double r = 0.;
      // Product rule over g, X and g. For P = 3 and Q = 4, (i,j) is 21 and (k,l) is 32, stored at
      // R[22]; dg is read only for k >= l.
      for (int m = 0; m < 3; ++m)
        for (int n = 0; n < 3; ++n)
          r += dg[i][m][k][l] * X[m][n] * g[j][n] + g[i][m] * dX[6 * paire3[m][n] + Q] * g[j][n] +
               g[i][m] * X[m][n] * dg[j][n][k][l];
      R[6 * P + Q] = r;
    }
  }
}

}  // namespace TenseurQOutils
