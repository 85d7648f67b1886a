/*
 * Moves a contravariant surface base to the frame given by a 2 x 2 passage matrix, and streams
 * bases in text form. It fills the same betaB and gammaH as the covariant change, but combines the
 * vectors with the inverse of gamma, so that dual bases stay dual.
 */
#include "geometry/BaseH.h"

#include <iostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/Util.h"
#include "geometry/CoordonneeB.h"

// res must not be this base, since v(1) is read again after res(1) is written.
void BaseH::ChangeBase_curviligne(const Mat_pleine& gamma, BaseB& betaB, BaseH& gammaH, BaseH& res) const
{
  if (dim != 3)
  {
    std::cout << "\n erreur, la methode n'est pour l'instant utilisable que pour la dimension 3 "
              << "\nBaseH::ChangeBase_curviligne(..";
    Sortie(1);
  }
  if (gamma.Nb_ligne() != 2 || gamma.Nb_colonne() != 2)
  {
    std::cout << "\n erreur, la matrice de passage gamma de nombre de ligne : " << gamma.Nb_ligne()
              << ",  et de nombre de colonne  " << gamma.Nb_colonne()
              << " doit avoir une dimension 2x2 : on ne traite pas les autres cas pour l'instant"
              << "\n BaseH::ChangeBase_curviligne(... ";
    Sortie(1);
  }
  const Mat_pleine inverse = gamma.Inverse();
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      betaB.CoordoB(i)(j) = inverse(j, i);
      gammaH.CoordoH(i)(j) = gamma(i, j);
    }
  // Row m of the inverse is used: for gamma = (2, 0; 1, 1), res(1) = 0.5 v(1) and res(2) = -0.5
  // v(1) + v(2).
  for (int m = 1; m <= 2; ++m) res.CoordoH(m) = inverse(m, 1) * v(1) + inverse(m, 2) * v(2);
  if (ParaGlob::Dimension() == 3)
  {
    for (int i = 1; i <= 2; ++i)
    {
      betaB.CoordoB(i)(3) = 0.;
      gammaH.CoordoH(i)(3) = 0.;
    }
    if (betaB.NbVecteur() == 3) betaB.CoordoB(3).Zero();
    if (gammaH.NbVecteur() == 3) gammaH.CoordoH(3).Zero();
    res.CoordoH(3) = Util::ProdVec_coorH(res(1), res(2));
  }
  // The assignments above may have changed a vector's storage, which would leave its plain view on
  // the old block.
  betaB.Meme_place_coordonnee();
  gammaH.Meme_place_coordonnee();
  res.Meme_place_coordonnee();
}

std::ostream& operator<<(std::ostream& s, const BaseH& b) { return BaseH::Ecrit(s, b); }

std::istream& operator>>(std::istream& s, BaseH& b) { return BaseH::Lit(s, b); }
