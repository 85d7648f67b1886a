#ifndef PTINTEGTHERMIINTERNE_H
#define PTINTEGTHERMIINTERNE_H

// Thermal state of one integration point of a thermal element: temperatures at t and
// t+dt, temperature gradient with its rate and increment (covariant components in the
// element's natural basis), heat flux at t and t+dt (contravariant components), squared
// norms of the gradient and of its rate, a flux norm kept for output, and two CPU-time
// counters. The thermo-physical laws fill it through its accessors.
//
// The five vectors share one dimension, fixed at construction: the number of local
// coordinates of the element (0 for a default-built point). A plain value: copied by
// value; accessors return references into the point, valid while it lives.

#include <iosfwd>

#include "frame/Temps_CPU_KVpp.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"

class PtIntegThermiInterne
{
 public:
  // Temperatures and norms 0, the five vectors empty (dimension 0), counters at rest.
  PtIntegThermiInterne();
  // The same with the five vectors of dimension dim (1 to 3), all components 0.
  explicit PtIntegThermiInterne(int dim);
  // Copy every field, counters included.
  PtIntegThermiInterne(const PtIntegThermiInterne& pt);
  PtIntegThermiInterne& operator=(const PtIntegThermiInterne& pt);

  // ---------------------------------------------------------------- read-write access
  // Temperature at t+dt and at t.
  double& Temperature() { return temperature; }
  double& Temperature_t() { return temperature_t; }
  // Gradient at t+dt, its rate and its increment over the step (covariant).
  CoordonneeB& GradTB() { return gradTB; }
  CoordonneeB& DgradTB() { return dgradTB; }
  CoordonneeB& DeltaGradTB() { return deltaGradTB; }
  // Heat flux at t+dt and at t (contravariant).
  CoordonneeH& FluxH() { return fluxH; }
  CoordonneeH& FluxH_t() { return fluxH_t; }
  // Squared metric norms g^ij a_i a_j of the gradient and of its rate (no square root).
  double& Norme_gradT() { return norme_gradT; }
  double& Norme_DGradT() { return norme_dGradT; }
  // Norm of the flux, for output (no law computes it).
  double& Norme_flux() { return norme_flux; }
  // CPU time of the metric computations and of the law at this point.
  Temps_CPU_KVpp& TpsMetrique() { return tpsmetrique; }
  Temps_CPU_KVpp& Tps_cpu_loi_comp() { return tpsLoiComp; }

  // ---------------------------------------------------------------- read-only access
  const double& Temperature_const() const { return temperature; }
  const double& Temperature_t_const() const { return temperature_t; }
  const CoordonneeB& GradTB_const() const { return gradTB; }
  const CoordonneeB& DgradTB_const() const { return dgradTB; }
  const CoordonneeB& DeltaGradTB_const() const { return deltaGradTB; }
  const CoordonneeH& FluxH_const() const { return fluxH; }
  const CoordonneeH& FluxH_t_const() const { return fluxH_t; }
  const double& Norme_gradT_const() const { return norme_gradT; }
  const double& Norme_DGradT_const() const { return norme_dGradT; }
  const double& Norme_flux_const() const { return norme_flux; }
  const Temps_CPU_KVpp& TpsMetrique_const() const { return tpsmetrique; }
  const Temps_CPU_KVpp& Tps_cpu_loi_comp_const() const { return tpsLoiComp; }

  // ---------------------------------------------------------------- t <-> t+dt
  // Commit: flux and temperature at t take the values at t+dt.
  void TdtversT();
  // Roll back: flux and temperature at t+dt take the values at t.
  void TversTdt();

  // ---------------------------------------------------------------- other dimensions
  // Sets this point (dimension 3, 2, 3, 1) from src (dimension 2, 3, 1, 3): the common
  // components of the five vectors, the temperatures, norms and counters whole. plusZero
  // zeroes the components that src does not have, else they keep their values. A wrong
  // dimension (this point first) stops the run before anything is copied.
  void Affectation_2D_a_3D(const PtIntegThermiInterne& src, bool plusZero);
  void Affectation_3D_a_2D(const PtIntegThermiInterne& src);
  void Affectation_1D_a_3D(const PtIntegThermiInterne& src, bool plusZero);
  void Affectation_3D_a_1D(const PtIntegThermiInterne& src);

  // ---------------------------------------------------------------- text forms
  // Restart record (the case is ignored). The flux written is the flux at t; the reader
  // puts it into the flux at t and leaves the flux at t+dt as it was. The vectors take
  // the dimension read (0 to 3, else the run stops). A record cut short or unreadable
  // leaves the stream failed, for the caller to report.
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  void Lecture_base_info(std::istream& ent, int cas);

  // "PtIntegThermiInterne " and the restart record under the labels "fluxH=" and
  // "norme_flux="; another leading word stops the reader with its message.
  friend std::ostream& operator<<(std::ostream& sort, const PtIntegThermiInterne& pt);
  friend std::istream& operator>>(std::istream& ent, PtIntegThermiInterne& pt);

 private:
  double temperature = 0.;     // temperature at t+dt
  double temperature_t = 0.;   // temperature at t
  CoordonneeB gradTB;          // gradient at t+dt
  CoordonneeB dgradTB;         // rate of the gradient
  CoordonneeB deltaGradTB;     // increment of the gradient over the step
  CoordonneeH fluxH;           // flux at t+dt
  CoordonneeH fluxH_t;         // flux at t
  double norme_gradT = 0.;     // squared norm of the gradient
  double norme_dGradT = 0.;    // squared norm of its rate
  double norme_flux = 0.;      // flux norm, for output
  Temps_CPU_KVpp tpsmetrique;  // CPU time of the metric
  Temps_CPU_KVpp tpsLoiComp;   // CPU time of the law

  // The record under the given flux and flux-norm labels.
  void Ecrit(std::ostream& sort, const char* label_flux, const char* label_norme_flux) const;
  // Reads the eleven values of the record, each after its label word.
  void Lit(std::istream& ent);
  // Shared body of the four transfers: the first n components of the vectors from src,
  // components n+1 to this dimension zeroed when plusZero, the scalars and counters whole.
  void Transfert(const PtIntegThermiInterne& src, int n, bool plusZero);
};

#endif
