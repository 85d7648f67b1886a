/*
 * Finds the local coordinates of a point by a Newton-like iteration on the element's
 * interpolation: each pass measures the gap left in space, projects it on the dual vectors at the
 * current estimate and adds the result. Two estimates run side by side: th is the raw one and may
 * lie outside the element, while h is th brought back inside and is the one where shape functions
 * and bases are evaluated. The caller gets both and can compare them.
 */
#include "elements/RecherchePointInterne.h"

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "reference_elements/ElemGeomC0.h"

Coordonnee RecherchePointInterne::Coordonnees_locales(ElemGeomC0& elGeom, Met_abstraite& met,
                                                      Operation_PointM point_M, Operation_BaseND base_ND,
                                                      const Tableau<Noeud*>& tab, const Coordonnee& M,
                                                      const ParaAlgoControle& pa, Coordonnee& th, const char* lieu)
{
  const double tol = pa.PointInterneDeltaThetaiMaxi();
  const int nmax = pa.PointInterneNbBoucleSurDeltaThetai();
  const int nout = pa.PointInterneNbExterne();
  const int dim_glob = M.Dimension();
  const int dim_loc = elGeom.Dimension();
  th = Coordonnee(dim_loc);
  BaseB giB(dim_glob, dim_loc);
  BaseH giH(dim_glob, dim_loc);

  // first estimate from the bases at the origin of the local coordinates
  {
    const Coordonnee origine(dim_loc);
    const Vecteur phi = elGeom.Phi_point(origine);
    const Mat_pleine dphi = elGeom.Dphi_point(origine);
    (met.*base_ND)(tab, dphi, phi, giB, giH);
    const Coordonnee AM = M - (met.*point_M)(tab, phi);
    for (int i = 1; i <= dim_loc; i++) th(i) = AM * giH.Coordo(i);
  }
  // Kept because th is overwritten by the corrections and has to come back to this value when they
  // run out.
  const Coordonnee theta_premier = th;

  Coordonnee h = th;
  if (!elGeom.Interieur(th)) h = elGeom.Maxi_Coor_dans_directionGM(th);
  Coordonnee delta = M - (met.*point_M)(tab, elGeom.Phi_point(h));
  // The first estimate also serves as the first correction, so a point found within tol of the
  // origin skips the loop.
  Coordonnee delta_theta = th;
  int nb_corrections = 0, nb_dehors = 0;
  while (delta_theta.Norme() >= tol)
  {
    {
      const Vecteur phi = elGeom.Phi_point(h);
      const Mat_pleine dphi = elGeom.Dphi_point(h);
      (met.*base_ND)(tab, dphi, phi, giB, giH);
    }
    // The bases were just recomputed at h, since they vary inside the element; the product with
    // dual vector l gives the missing part of coordinate l.
    for (int l = 1; l <= dim_loc; l++) delta_theta(l) = delta * giH.Coordo(l);
    th = h + delta_theta;
    h = th;
    if (elGeom.Interieur(th))
      nb_dehors = 0;
    else
    {
      // Only consecutive exits add up, as one estimate inside sets the counter back to 0.
      h = elGeom.Maxi_Coor_dans_directionGM(th);
      nb_dehors++;
    }
    if (nb_dehors >= nout) break;
    delta = M - (met.*point_M)(tab, elGeom.Phi_point(h));
    nb_corrections++;
    if (nb_corrections >= nmax)
    {
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << " \n ** warning, l'algorithme de recherche d'un point a l'interieur d'un "
                  << "element ne converge pas, utilisation du repere a l'origine" << lieu << std::endl;
      th = theta_premier;
      break;
    }
  }
  return h;
}
