/*
 * Moves a covariant surface base to the frame given by a 2 x 2 passage matrix, and forwards
 * streaming to the shared body. The change of frame checks sizes, inverts gamma, fills betaB and
 * gammaH, combines the first two vectors into res and, in a 3D problem, completes the third
 * direction. Views are re-pointed last, once no vector changes size any more.
 */
#include "geometry/BaseB.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeH.h"

// res must be another object than this base: res(1) is written while v(1) is still needed for
// res(2).
void BaseB::ChangeBase_curviligne(const Mat_pleine& gamma, BaseB& betaB, BaseH& gammaH, BaseB& res) const
{
  if (dim != 3)
  {
    std::cout << "\n erreur, la methode n'est pour l'instant utilisable que pour la dimension 3 "
              << "\nBaseB::ChangeBase_curviligne(..";
    Sortie(1);
  }
  if (gamma.Nb_ligne() != 2 || gamma.Nb_colonne() != 2)
  {
    std::cout << "\n erreur, la matrice de passage gamma de nombre de ligne : " << gamma.Nb_ligne()
              << ",  et de nombre de colonne  " << gamma.Nb_colonne()
              << " doit avoir une dimension 2x2 : on ne traite pas les autres cas pour l'instant"
              << "\n BaseB::ChangeBase_curviligne(... ";
    Sortie(1);
  }
  // inverse of gamma scaled by its largest entry, as Mat_pleine::Inverse computes it;
  // a null or singular matrix goes through Inverse for its report and exception
  double s = 0.;
  // Dividing by s keeps the entries within 1 in magnitude, so the determinant's products cannot
  // overflow and its test is relative to gamma's size.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) s = std::max(s, std::fabs(gamma(i, j)));
  double det = 0.;
  if (s > ConstMath::trespetit)
    det = (gamma(1, 1) / s) * (gamma(2, 2) / s) - (gamma(1, 2) / s) * (gamma(2, 1) / s);
  if (s <= ConstMath::trespetit || std::fabs(det) <= ConstMath::trespetit) gamma.Inverse();
  // For gamma = (2, 0; 1, 1), s = 2 and det = 0.5, which gives the inverse (0.5, 0; -0.5, 1).
  const double inverse[2][2] = {{gamma(2, 2) / s / det / s, -gamma(1, 2) / s / det / s},
                                {-gamma(2, 1) / s / det / s, gamma(1, 1) / s / det / s}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      // Indices are swapped to take column i: the same gamma gives betaB(1) = (0.5, -0.5), whose
      // product with gammaH(1) = (2, 0) is 1 and with gammaH(2) = (1, 1) is 0.
      betaB.CoordoB(i)(j) = inverse[j - 1][i - 1];
      gammaH.CoordoH(i)(j) = gamma(i, j);
    }
  // component by component, so that no temporary vector is made
  for (int m = 1; m <= 2; ++m)
  {
    if (res.v(m).Dimension() != dim) res.v(m).Change_dim(dim);
    for (int j = 1; j <= dim; ++j) res.v(m)(j) = gamma(1, m) * v(1)(j) + gamma(2, m) * v(2)(j);
  }
  if (ParaGlob::Dimension() == 3)
  {
    for (int i = 1; i <= 2; ++i)
    {
      betaB.CoordoB(i)(3) = 0.;
      gammaH.CoordoH(i)(3) = 0.;
    }
    if (betaB.NbVecteur() == 3) betaB.CoordoB(3).Zero();
    if (gammaH.NbVecteur() == 3) gammaH.CoordoH(3).Zero();
    const CoordonneeB& a = res.v(1);
    const CoordonneeB& b = res.v(2);
    // res needs a third vector here, whereas that of betaB and gammaH is optional. The product is
    // not normalised: (2, 0, 0) and (0, 1, 0) give (0, 0, 2).
    CoordonneeB& c = res.CoordoB(3);
    if (c.Dimension() != 3) c.Change_dim(3);
    c(1) = a(2) * b(3) - a(3) * b(2);
    c(2) = a(3) * b(1) - a(1) * b(3);
    c(3) = a(1) * b(2) - a(2) * b(1);
  }
  betaB.Meme_place_coordonnee();
  gammaH.Meme_place_coordonnee();
  res.Meme_place_coordonnee();
}

std::ostream& operator<<(std::ostream& s, const BaseB& b) { return BaseB::Ecrit(s, b); }

std::istream& operator>>(std::istream& s, BaseB& b) { return BaseB::Lit(s, b); }
