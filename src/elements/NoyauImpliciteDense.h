#ifndef NOYAUIMPLICITEDENSE_H
#define NOYAUIMPLICITEDENSE_H

// Residual and tangent of one integration point of an element of nbne nodes with three
// unknowns each (3D, Almansi's strain) or two (plane, Point_plan), from the shape derivatives, the base at t+dt, the
// stress and the law's tangent with respect to the metric, on arrays of fixed size for the
// usual kinds of element.
class NoyauImpliciteDense
{
 public:
  // Whether the kernel takes elements of nbne nodes.
  static bool Prend(int nbne) { return nbne >= 1 && nbne <= nbne_max; }

  // Each Point* adds the residual alone when K is null, to the bit the residual it adds with
  // the tangent.
  // Adds the point's terms to R (3 nbne) and to the rows K[k] (3 nbne each):
  // - R(k) -= (sigma : d eps_k) p, p = J w, in the order of the tensors' contraction;
  // - K(k, l) += J w (d sigma_l : d eps_k + sigma : d2 eps_kl) + w dJ_l (sigma : d eps_k).
  // dphi[a] are the derivatives of the nbne shape functions along the coordinate a, g[a] the
  // base vector a at t+dt, sig the stress (stored components 11, 22, 33, 12, 23, 13) and
  // dsig_dg[m] the variation of the stress for the unit variation m of g_ij (same order).
  static void Point(int nbne, const double* const dphi[3], const double* const g[3], const double* sig,
                    const double* const dsig_dg[6], double w, double J, double* R, double* const* K);

  // The same for an element of nbne nodes with two unknowns each in a plane (2D, Almansi's
  // strain): dphi[a] and g[a] for a = 1, 2 (g[a] of two components), sig in the stored
  // components 11, 22, 12, dsig_dg[m] for the three unit variations of g_ij (same order).
  static void Point_plan(int nbne, const double* const dphi[2], const double* const g[2], const double* sig,
                         const double* const dsig_dg[3], double w, double J, double* R, double* const* K);
  // Adds, for every unknown l of such a plane element, the variation of the Jacobian into
  // dJ[l] and that of sigma^ij g_ij into dS[l], gBB being g_ij (11, 22, 12).
  static void Sommes_trace_plan(int nbne, const double* const dphi[2], const double* const g[2],
                                const double* gBB, const double* sig, const double* const dsig_dg[3], double* dJ,
                                double* dS);

  // The same for a membrane of nbne nodes with three unknowns each: two base vectors g[a] of
  // three components, J = |g_1 x g_2|, the stress and dsig_dg as for Point_plan.
  static void Point_membrane(int nbne, const double* const dphi[2], const double* const g[2], const double* sig,
                             const double* const dsig_dg[3], double w, double J, double* R, double* const* K);
  // Sommes_trace_plan for such a membrane.
  static void Sommes_trace_membrane(int nbne, const double* const dphi[2], const double* const g[2], double J,
                                    const double* gBB, const double* sig, const double* const dsig_dg[3], double* dJ,
                                    double* dS);
  // The same for an axisymmetric surface element of nbne nodes with two unknowns each (radius,
  // then axis): dphi[a] for a = 1, 2, phi the shape functions, the three base vectors g[a]
  // (g_3 round the axis, its variation 2 Pi phi e_3 for the radius), the stress and dsig_dg
  // as for Point.
  static void Point_axi(int nbne, const double* const dphi[2], const double* phi, const double* const g[3],
                        const double* sig, const double* const dsig_dg[6], double w, double J, double* R,
                        double* const* K);

  // Adds p sigma : d2 eps_kl to the rows K[k] (3 nbne each) of an element of nbne nodes with
  // three unknowns each (3D, Almansi's strain): the geometric stiffness of the point.
  static void Geometrique(int nbne, const double* const dphi[3], const double* sig, double p, double* const* K);

  static constexpr int nbne_max = 27;
};

#endif
