// Check of the analytic variations of the metric at t+dt by forward differences on the
// coordinates of the nodes at t+dt.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Sqr.h"
#include "kinematics/Deformation.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// True when the numeric value u and the analytic value a disagree: more than 5 % apart,
// unless one is zero and the other negligible against the perturbation delta.
bool Desaccord(double u, double a, double delta)
{
  const double mx = std::max(std::fabs(u), std::fabs(a)), mn = std::min(std::fabs(u), std::fabs(a));
  if (!diffpourcent(u, a, mx, 0.05)) return false;
  // Lets through a relative gap that is mere truncation error: an analytic 0 against a numeric 20
  // delta differs by 100 % yet is accepted.
  return !(mn <= ConstMath::pasmalpetit && mx <= 50. * delta);
}

} // namespace

// Shifts one coordinate of one node at a time by delta, recomputes the metric and compares the
// difference quotients with the variations in ex. These must be numbered node by node, then
// coordinate by coordinate: in dimension 3, the first coordinate of node 2 is d = 4. ex must
// belong to the unperturbed nodes and the current integration point.
void Deformation::VerifCal_implicit(bool gradV_instantane, const Met_abstraite::Impli& ex, TenseurBB&)
{
  // The counter is shared with VerifCal_deflog, so the banner appears once for both checks.
  if (indic_VerifCal_implicit == 0)
    std::cout << "\n ****vérification du calcul de la déformation et des éléments de la métrique associé****"
              << "\n Deformation::VerifCal_implicit \n";
  indic_VerifCal_implicit++;
  // Perturbed metrics are computed in a copy, so that the metric of the strain object is not
  // recalculated on shifted nodes.
  Met_abstraite copie(*metrique);
  const int dim = ParaGlob::Dimension();
  const double delta = ConstMath::unpeupetit;
  int d = 1;
  bool erreur = false;
  bool premier = true;
  for (int i = 1; i <= tabnoeud->Taille(); i++)
  {
    Noeud& noe = *(*tabnoeud)(i);
    // Kept by value, because restoring a saved position is exact, whereas subtracting delta again
    // could leave round-off in the mesh.
    const Coordonnee sauve(*noe.Coord2());
    for (int j = 1; j <= dim; j++)
    {
      Coordonnee dx(sauve.Dimension());
      dx(j) = delta;
      noe.Ajout_coord2(dx);
      const Met_abstraite::Expli_t_tdt& num = copie.Cal_explicit_tdt(
          *tabnoeud, gradV_instantane, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg), premier);
      // Only the first call is flagged as first; later ones differ from it just by coordinates at
      // t+dt.
      premier = false;
      auto compare = [&](double perturbe, double analytique, double variation) {
        // The second argument is the unperturbed value and the third its analytic variation. A
        // mismatch is only recorded, so the loops go on to restore the nodes.
        if (Desaccord((perturbe - analytique) / delta, variation, delta)) erreur = true;
      };
      for (int k = 1; k <= dim; k++)
        for (int l = 1; l <= dim; l++)
        {
          compare((*num.giB_tdt)(k)(l), (*ex.giB_tdt)(k)(l), (*ex.d_giB_tdt)(d)(k)(l));
          compare((*num.giH_tdt)(k)(l), (*ex.giH_tdt)(k)(l), (*ex.d_giH_tdt)(d)(k)(l));
        }
      for (int n = 1; n <= dim; n++)
        for (int m = 1; m <= dim; m++)
        {
          compare((*num.gijBB_tdt)(n, m), (*ex.gijBB_tdt)(n, m), (*(*ex.d_gijBB_tdt)(d))(n, m));
          compare((*num.gijHH_tdt)(n, m), (*ex.gijHH_tdt)(n, m), (*(*ex.d_gijHH_tdt)(d))(n, m));
        }
      compare(*num.jacobien_tdt, *ex.jacobien_tdt, (*ex.d_jacobien_tdt)(d));
      // Must happen before the next shift, otherwise two perturbations would add up in one
      // quotient.
      noe.Change_coord2(sauve);
      d++;
    }
  }
  // Reported once the loops are over, when all nodes are back at their positions.
  if (erreur)
  {
    std::cout << "\n erreur dans le calcul analytique des dérivees de la metrique"
              << "\n Deformation::VerifCal_implicit(.." << " , numero d'increment = "
              << indic_VerifCal_implicit;
    Sortie(1);
  }
}

// Same scheme applied to the logarithmic strain: each shift gives a new metric, then a new strain,
// whose difference from epsBB is compared with d_epsBB. epsBB must be the strain of the
// unperturbed nodes.
void Deformation::VerifCal_deflog(bool gradV_instantane, const Met_abstraite::Impli&, TenseurBB& epsBB,
                                  Tableau<TenseurBB*>& d_epsBB)
{
  if (indic_VerifCal_implicit == 0)
    std::cout << "\n ****vérification du calcul de la déformation et des éléments de la métrique associé****"
              << "\n Deformation::VerifCal_implicit \n";
  indic_VerifCal_implicit++;
  Met_abstraite copie(*metrique);
  const int dim = ParaGlob::Dimension();
  const double delta = ConstMath::unpeupetit;
  std::unique_ptr<TenseurBB> eps_perturbe(NevezTenseurBB(epsBB.Dimension()));
  // Fills the variation arguments of Cal_Logarithmique, which is called here for the value alone.
  Tableau<TenseurBB*> vide;
  int r = 1;
  bool erreur = false;
  for (int k = 1; k <= tabnoeud->Taille(); k++)
  {
    Noeud& noe = *(*tabnoeud)(k);
    const Coordonnee sauve(*noe.Coord2());
    for (int d = 1; d <= dim; d++)
    {
      Coordonnee dx(sauve.Dimension());
      dx(d) = delta;
      noe.Ajout_coord2(dx);
      const Met_abstraite::Expli_t_tdt& num = copie.Cal_explicit_tdt(
          *tabnoeud, gradV_instantane, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg), true);
      // Taken from the copy right after its explicit calculation, so both metrics passed on belong
      // to the same point.
      const Met_abstraite::gijHH_0_et_giH_0& ex0 = copie.Cal_gijHH_0_et_giH_0_apres_im_expli();
      Cal_Logarithmique(*ex0.gijHH_0, *num.gijBB_tdt, vide, *eps_perturbe, vide, false);
      const int n = std::abs(epsBB.Dimension());
      for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++)
        {
          const double a = (*d_epsBB(r))(i, j);
          const double b = ((*eps_perturbe)(i, j) - epsBB(i, j)) / delta;
          const double mx = std::max(std::fabs(a), std::fabs(b)), mn = std::min(std::fabs(a), std::fabs(b));
          // Same acceptance rule as Desaccord, written as its condition for failure; the two
          // should be kept in step.
          if (diffpourcent(b, a, mx, 0.05) && (mn > ConstMath::pasmalpetit || mx > 50. * delta)) erreur = true;
        }
      noe.Change_coord2(sauve);
      r++;
    }
  }
  // Placed after the loops because Cal_Logarithmique runs for each perturbation, and before the
  // error exit so that it is reached in both outcomes.
  LibereTenseur();
  if (erreur)
  {
    std::cout << "\n erreur dans le calcul analytique des dérivees de la metrique"
              << "\n Deformation::VerifCal_implicit(.." << " , numero d'increment = "
              << indic_VerifCal_implicit;
    Sortie(1);
  }
}
