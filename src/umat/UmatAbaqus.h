#ifndef UMATABAQUS_H
#define UMATABAQUS_H

// The record of one constitutive evaluation in the Abaqus UMAT convention, as the program
// sees it when it answers the UMAT calls of an outside code: stress, tangent, energies,
// strain and increment, times, temperatures, position and the bases of the material
// point. This holds the data fields only; the exchange with the outside process fills
// them.

#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"

class PtIntegMecaInterne;
class TenseurBB;
class TenseurHH;
class TenseurHHHH;

class UmatAbaqus
{
 public:
  // Space dimension d and tensor dimension e: the tensors have dimension min(d, e), the
  // position and the normals dimension d, the two bases min(d, e) vectors of dimension d.
  UmatAbaqus(int d, int e);
  // The copy owns copies of the tensors.
  UmatAbaqus(const UmatAbaqus& a);
  UmatAbaqus& operator=(const UmatAbaqus&) = delete;
  ~UmatAbaqus();

  // The point's strain, strain increment and stress at t take those of the record.
  void Transfert_Umat_ptInteg_t(PtIntegMecaInterne& pt) const;
  // The point's stress at t+dt takes the record's stress.
  void Transfert_Umat_ptInteg_tdt(PtIntegMecaInterne& pt) const;
  // Dimension of the record's tensors.
  int Dim_tenseurs() const { return dim_tenseurs; }

  TenseurHH* sigma;            // stress (owned): at t on entry, at t+dt on exit
  TenseurHHHH* d_sigma_deps;   // tangent d sigma / d eps (owned)
  double energie_elastique = 0., dissipation_plastique = 0., dissipation_visqueuse = 0.;
  TenseurBB* eps_tdt;          // strain at t+dt (owned), tensor shear components
  TenseurBB* delta_eps;        // strain increment (owned)
  double temps_t = 0., temps_tdt = 0., delta_t = 0.;  // times at t and t+dt, increment
  double temper_t = 0., delta_temper = 0.;            // temperature at t and its increment
  int dim_tens = 0, nb_tau_ij = 0, nb_ij_tenseur = 0; // NDI, NSHR, NTENS
  int nb_elem = 0, nb_pt_integ = 0, nb_increment = 0; // element, point, increment numbers
  Coordonnee coordonnee;       // position of the point
  BaseB giB_t, giB_tdt;        // covariant bases at t and t+dt
  CoordonneeB N_t, N_tdt;      // normals to the plane at t and t+dt (plane stress)

 private:
  int dim_tenseurs;  // min(space dimension, tensor dimension)
};

#endif
