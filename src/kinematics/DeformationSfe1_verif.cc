// Finite-difference checks of the SFE strain: the node coordinates at t+dt are perturbed
// one by one, a copy of the metric is evaluated, and the differences are compared with the
// analytic variations of the last implicit computation. Diagnostics only.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Vecteur.h"
#include "kinematics/DeformationSfe1.h"
#include "kinematics/Met_Sfe1.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Comparison of a numerical derivative v with an analytic one w: returns 0 when they
// agree, else the counter to raise: the even one (2 k) when both are clearly non-zero, the
// odd one (2 k - 1) when only one is and the difference is not round-off.
int Ecart(double v, double w, int k, double tolerance, double s0, double eps)
{
  // The larger magnitude scales the tolerance, so the test is relative and symmetric in v and w:
  // with a tolerance of 0.1, 1.95 against 2 differs by 0.05, under 0.2, and passes. Two exact
  // zeros pass too, since 0 <= 0.
  const double m = std::max(std::fabs(v), std::fabs(w));
  if (std::fabs(v - w) <= tolerance * m) return 0;
  if (std::min(std::fabs(v), std::fabs(w)) > s0) return 2 * k;
  // At least one value is at or below s0 here, so a relative gap means little; it counts only if
  // the larger value exceeds 50 times the perturbation step.
  if (m > 50. * eps) return 2 * k - 1;
  return 0;
}

// Both checks pass through here and share one static counter, so the title is printed only while
// that counter is 0, by whichever check runs first. The counter then gives the call number shown
// in the error messages, starting at 1.
void Entete(const char* operation, const char* texte)
{
  if (DeformationSfe1::indic_VerifCal_implicitSfe1 == 0)
    std::cout << texte << "\n DeformationSfe1::" << operation << " \n";
  DeformationSfe1::indic_VerifCal_implicitSfe1++;
}

}  // namespace

void DeformationSfe1::VerifCal_implicit(bool gradV_instantane, const Met_abstraite::Impli& ex)
{
  Verif_point("VerifCal_implicit");
  Verif_condlim("VerifCal_implicit");
  Entete("VerifCal_implicit",
         "\n ****verification du calcul de la deformation et des elements de la metrique associe****");
  // The perturbed states are evaluated on this copy, because ex must keep the unperturbed values
  // that each difference is taken against.
  Met_Sfe1 copie(*metSfe);
  const double eps = ConstMath::unpeupetit;
  const double s0 = ConstMath::pasmalpetit;
  const double tolerance = 0.1;
  // Two slots per quantity, odd then even as returned by Ecart: giB 1-2, giH 3-4, gijBB 5-6, gijHH
  // 7-8, jacobian 9-10. Checking a further quantity needs two more slots.
  Tableau<int> erreur(10, 0);
  const Mat_pleine& dphi = (*tabDphi)(numInteg_surf);
  const Vecteur& phi = (*tabPhi)(numInteg_surf);
  const Mat_pleine& dphiH = (*tabDphiH)(numInteg_ep);
  const Vecteur& phiH = (*tabPhiH)(numInteg_ep);
  const int dim = ParaGlob::Dimension();
  // Degrees of freedom are numbered node by node, then by component: in 3D, component 1 of node 2
  // is number 4. The variation arrays in ex must follow this order and cover dim entries for each
  // node of tabnoeud, as this loop has no other bound.
  int iddl = 1;
  bool premier = true;
  for (int n = 1; n <= tabnoeud->Taille(); n++)
  {
    Noeud& noe = *(*tabnoeud)(n);
    // Held by value, since the node's own coordinates at t+dt are about to be replaced; the nodes
    // belong to the mesh, not to the metric copy.
    const Coordonnee sauve(*noe.Coord2());
    for (int c = 1; c <= dim; c++, iddl++)
    {
      Coordonnee perturbe(sauve);
      perturbe(c) += eps;
      noe.Change_coord2(perturbe);
      const Met_abstraite::Expli_t_tdt& exn = copie.CalSfe1_explicit_tdt(
          *tabnoeud, gradV_instantane, dphi, nbNoeud, phi, premier, dphiH, phiH, epaisseur, *tabTypeCL, *vplan);
      // Only the very first evaluation on the copy is made with premier true; all later ones, for
      // every node and component, pass false.
      premier = false;
      for (int k = 1; k <= 2; k++)
        for (int i = 1; i <= dim; i++)
        {
          // One-sided difference: the value at x + eps minus the value at x, over eps. Its
          // truncation error is of the order of eps, one reason the comparison needs a tolerance.
          const double v = ((*exn.giB_tdt)(k)(i) - (*ex.giB_tdt)(k)(i)) / eps;
          const double w = (*ex.d_giB_tdt)(iddl)(k)(i);
          const int e = Ecart(v, w, 1, tolerance, s0, eps);
          if (e == 0) continue;
          erreur(e)++;
          // Only a giB mismatch between two clearly non-zero values is printed in detail; the
          // others are just counted.
          if (e == 2)
            std::cout << "\ndgiB(" << i << ")=" << v << ",(*ex.d_giB_tdt)(" << iddl << ")(" << k << ")(" << i
                      << ")=" << w;
        }
      for (int k = 1; k <= 2; k++)
        for (int i = 1; i <= dim; i++)
        {
          const double v = ((*exn.giH_tdt)(k)(i) - (*ex.giH_tdt)(k)(i)) / eps;
          const int e = Ecart(v, (*ex.d_giH_tdt)(iddl)(k)(i), 2, tolerance, s0, eps);
          if (e != 0) erreur(e)++;
        }
      for (int a = 1; a <= 2; a++)
        for (int b = 1; b <= 2; b++)
        {
          // The metric tensors are compared over their 2 x 2 surface block only. The entries of
          // d_gijBB_tdt and d_gijHH_tdt are pointers, hence the double dereference.
          const double vB = ((*exn.gijBB_tdt)(a, b) - (*ex.gijBB_tdt)(a, b)) / eps;
          const int eB = Ecart(vB, (*(*ex.d_gijBB_tdt)(iddl))(a, b), 3, tolerance, s0, eps);
          if (eB != 0) erreur(eB)++;
          const double vH = ((*exn.gijHH_tdt)(a, b) - (*ex.gijHH_tdt)(a, b)) / eps;
          const int eH = Ecart(vH, (*(*ex.d_gijHH_tdt)(iddl))(a, b), 4, tolerance, s0, eps);
          if (eH != 0) erreur(eH)++;
        }
      const double vJ = (*exn.jacobien_tdt - *ex.jacobien_tdt) / eps;
      const int eJ = Ecart(vJ, (*ex.d_jacobien_tdt)(iddl), 5, tolerance, s0, eps);
      if (eJ != 0) erreur(eJ)++;
      // Putting the saved copy back, rather than subtracting eps, leaves no rounding residue, and
      // the next component then starts from the unperturbed node.
      noe.Change_coord2(sauve);
    }
  }
  // A mismatch is only reported here and the computation goes on, whereas VerifCal_def ends with
  // Sortie(1).
  bool en_erreur = false;
  for (int k = 1; k <= erreur.Taille(); k++) en_erreur = en_erreur || erreur(k) != 0;
  if (en_erreur)
    std::cout << "\n erreur dans le calcul analytique des derivees de la metrique"
              << "\n DeformationSfe1::VerifCal_implicit(.." << " , numero d'increment = "
              << indic_VerifCal_implicitSfe1 << " erreur = " << erreur << std::endl;
}

void DeformationSfe1::VerifCal_def(bool gradV_instantane, const Met_abstraite::Impli& ex, TenseurBB& epsBB,
                                   Tableau<TenseurBB*>& d_epsBB)
{
  Verif_point("VerifCal_def");
  Verif_condlim("VerifCal_def");
  Entete("VerifCal_def(...",
         "\n ****vérification du calcul de la déformation et des éléments de la métrique associé****");
  // the strain is the Almansi strain of the point's metric at 0 held by the metric (the
  // computation left it there); the copy keeps it and recomputes only t+dt
  Met_Sfe1 copie(*metSfe);
  const double eps = ConstMath::unpeupetit;
  const double s0 = ConstMath::pasmalpetit;
  const double tolerance = 0.05;
  const Mat_pleine& dphi = (*tabDphi)(numInteg_surf);
  const Vecteur& phi = (*tabPhi)(numInteg_surf);
  const Mat_pleine& dphiH = (*tabDphiH)(numInteg_ep);
  const Vecteur& phiH = (*tabPhiH)(numInteg_ep);
  const int dim = ParaGlob::Dimension();
  // Dimension() can be negative, the sign telling the storage kind of the tensor, so the loop
  // bound needs its absolute value.
  const int n_eps = std::abs(epsBB.Dimension());
  int nb_erreur = 0;
  int iddl = 1;
  // Both loops also stop at the size of d_epsBB, so nodes beyond the strain's degrees of freedom
  // are never perturbed.
  for (int n = 1; n <= tabnoeud->Taille() && iddl <= d_epsBB.Taille(); n++)
  {
    Noeud& noe = *(*tabnoeud)(n);
    const Coordonnee sauve(*noe.Coord2());
    for (int c = 1; c <= dim && iddl <= d_epsBB.Taille(); c++, iddl++)
    {
      Coordonnee perturbe(sauve);
      perturbe(c) += eps;
      noe.Change_coord2(perturbe);
      // The flag is false from the first evaluation on, because the copy already holds the metric
      // at 0.
      const Met_abstraite::Expli_t_tdt& exn = copie.CalSfe1_explicit_tdt(
          *tabnoeud, gradV_instantane, dphi, nbNoeud, phi, false, dphiH, phiH, epaisseur, *tabTypeCL, *vplan);
      for (int a = 1; a <= n_eps; a++)
        for (int b = 1; b <= n_eps; b++)
        {
          // Half the metric change since 0: a component going from 1 to 1.2 gives a strain of 0.1.
          // The initial metric comes from ex, so only the t+dt part depends on the perturbation.
          const double eps_n = 0.5 * ((*exn.gijBB_tdt)(a, b) - (*ex.gijBB_0)(a, b));
          // The unperturbed strain is epsBB as received, so it must come from the same state as
          // ex. The cast to const makes the read go through the const operator().
          const double v = (eps_n - static_cast<const TenseurBB&>(epsBB)(a, b)) / eps;
          if (Ecart(v, (*d_epsBB(iddl))(a, b), 1, tolerance, s0, eps) != 0) nb_erreur++;
        }
      noe.Change_coord2(sauve);
    }
  }
  if (nb_erreur != 0)
  {
    std::cout << "\n erreur dans le calcul analytique des dérivees de la metrique"
              << "\n DeformationSfe1::VerifCal_def(.." << " , numero d'increment = " << indic_VerifCal_implicitSfe1
              << std::endl;
    Sortie(1);
  }
}
