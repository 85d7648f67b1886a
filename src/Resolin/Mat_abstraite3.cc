// Generalised eigenvalues of Mat_abstraite by inverse iteration.

#include <cmath>
#include <iostream>
#include <memory>

#include "Resolin/Mat_abstraite.h"
#include "containers/Tableau.h"
#include "frame/ConstMath.h"
#include "frame/Handler_signal.h"
#include "frame/Sortie.h"
#include "geometry/Vecteur.h"
#include "numerics/VeurPropre.h"

namespace {
// X -= (phi_i . Y) / (phi_i^T KG phi_i) phi_i for the eigenvectors found before nb, every
// coefficient taken with the same Y (Gram-Schmidt in the KG inner product). An indefinite
// KG gives phi_i^T KG phi_i = -1 to a pair of negative eigenvalue (K positive definite):
// its sign is that of the eigenvalue.
void Deflation(Vecteur& X, const Vecteur& Y, const Tableau<VeurPropre>& tab, int nb)
{
  for (int i = 1; i < nb; ++i)
  {
    const Vecteur& phi = tab(i).Pv();
    const double c = (tab(i).Val() < 0. ? -1. : 1.) * (phi * Y);
    for (int k = 1; k <= X.Taille(); ++k) X(k) -= c * phi(k);
  }
}
}  // namespace

Tableau<VeurPropre>& Mat_abstraite::V_Propres(Mat_abstraite& KG, Tableau<VeurPropre>& tab)
{
  const int n = Nb_ligne();
  // the symmetric band storage answers its band width for its columns: square anyway
  const bool carre_K = (type_matrice == BANDE_SYMETRIQUE) || (Nb_colonne() == n);
  const bool carre_KG = (KG.Type_matrice() == BANDE_SYMETRIQUE) || (KG.Nb_colonne() == KG.Nb_ligne());
  if (KG.Nb_ligne() != n || !carre_K || !carre_KG)
  {
    std::cout << "\n ***** Erreur : la taille des matrices a traiter n'est pas correcte !\n"
              << "\n les matrices doivent être carrés !! \n"
              << "Mat_abstraite::V_Propres(... \n"
              << " KG CxL  " << KG.Nb_colonne() << " x " << KG.Nb_ligne() << " (*this) CxL : " << Nb_colonne()
              << " x " << Nb_ligne() << "\n";
    Sortie(1);
  }
  for (int nb = 1; nb <= tab.Taille(); ++nb)
  {
    Vecteur X(n, 1.);
    Vecteur Y = KG.Prod_mat_vec(X);
    Deflation(X, Y, tab, nb);
    Vecteur R = KG.Prod_mat_vec(X);
    double lambda = 0., lambda_prec = ConstMath::grand, d = 0.;
    int compteur = 0;
    while (std::fabs(lambda - lambda_prec) >
           ConstMath::petit * ((std::fabs(lambda_prec) > std::fabs(lambda)) ? std::fabs(lambda_prec) : std::fabs(lambda)))
    {
      Traite_signal_en_attente();
      ++compteur;
      if (compteur > 500)
      {
        std::cout << " \n PB dans le calcul de la valeur propre nb = " << nb << " Mat_abstraite::V_Propres(.. \n "
                  << " lambda = " << lambda;
        return tab;
      }
      {
        // a direct factorisation consumes the copy, never this matrix
        const std::unique_ptr<Mat_abstraite> copie(NouvelElement());
        X = copie->Resol_syst(R, tol_defaut, maxit_defaut, restart_defaut);
      }
      Y = KG.Prod_mat_vec(X);
      Deflation(X, Y, tab, nb);
      const Vecteur Z = KG.Prod_mat_vec(X);
      d = X * Z;
      lambda_prec = lambda;
      lambda = (X * R) / d;
      // |d|: a negative eigenvalue (KG negative along its mode) is found like a positive one
      R = Z / std::sqrt(std::fabs(d));
    }
    tab(nb) = VeurPropre(lambda, X / std::sqrt(std::fabs(d)));
  }
  return tab;
}
