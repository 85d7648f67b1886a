#ifndef NOYAUFLAMBAGEDENSE_H
#define NOYAUFLAMBAGEDENSE_H

// Initial and geometric stiffness of one integration point of a solid of nbne nodes with
// three unknowns each (3D, Almansi's strain), for linear buckling, from the shape
// derivatives, the base at t+dt, the stress and the law's tangent with respect to the
// metric, on arrays of fixed size for the usual kinds of element.
class NoyauFlambageDense
{
 public:
  // Whether the kernel takes elements of nbne nodes.
  static bool Prend(int nbne) { return nbne >= 1 && nbne <= nbne_max; }

  // Adds to the rows I[k] and G[k] (3 nbne each), p = J w:
  // - I(k, l) += p (d sigma_l : d eps_k), the initial (material) stiffness;
  // - G(k, l) += p (sigma : d2 eps_kl), the geometric stiffness.
  // dphi[a] are the derivatives of the nbne shape functions along the coordinate a, g[a] the
  // base vector a at t+dt, sig the stress (stored components 11, 22, 33, 12, 23, 13) and
  // dsig_dg[m] the variation of the stress for the unit variation m of g_ij (same order).
  static void Point(int nbne, const double* const dphi[3], const double* const g[3], const double* sig,
                    const double* const dsig_dg[6], double p, double* const* I, double* const* G);

  static constexpr int nbne_max = 27;
};

#endif
