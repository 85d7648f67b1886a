#ifndef MET_ABSTRAITE_H
#define MET_ABSTRAITE_H

// Metric of an element kind at one integration point: positions, natural and dual bases,
// covariant and contravariant metric tensors and Jacobians at 0, t and t+dt, with the
// variations at t+dt of the bases, metrics and Jacobian with the position degrees of
// freedom (index e = (r-1)*dim_base + i for direction i of node r).
//
// The node coordinates of each time come in as coordinate tables (one Coordonnee of
// dimension dim_base per node). One object serves all points of all elements of a kind:
// every result container is allocated once by the constructor and overwritten by each
// computation; the records returned point into those containers and show the values of
// the last point computed. Missing or inconsistent sizes stop the run through Sortie(1).

#include "containers/Tableau.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"

class Mat_pleine;
template <class T> class Tableau2;
class TenseurBB;
class TenseurHH;

class Met_abstraite
{
 public:
  // Implicit record: pointers into the metric's containers (owned by the metric), valid
  // until the metric is destroyed; the values are those of the last computation.
  struct Impli
  {
    BaseB* giB_0 = nullptr;                          // natural base at 0
    BaseH* giH_0 = nullptr;                          // dual base at 0
    BaseB* giB_t = nullptr;                          // natural base at t
    BaseH* giH_t = nullptr;                          // dual base at t
    BaseB* giB_tdt = nullptr;                        // natural base at t+dt
    Tableau<BaseB>* d_giB_tdt = nullptr;             // its variations
    BaseH* giH_tdt = nullptr;                        // dual base at t+dt
    Tableau<BaseH>* d_giH_tdt = nullptr;             // its variations
    TenseurBB* gijBB_0 = nullptr;                    // covariant metric at 0
    TenseurHH* gijHH_0 = nullptr;                    // contravariant metric at 0
    TenseurBB* gijBB_t = nullptr;                    // covariant metric at t
    TenseurHH* gijHH_t = nullptr;                    // contravariant metric at t
    TenseurBB* gijBB_tdt = nullptr;                  // covariant metric at t+dt
    TenseurHH* gijHH_tdt = nullptr;                  // contravariant metric at t+dt
    TenseurBB* gradVmoyBB_t = nullptr;               // mean velocity gradient at t (not held here)
    TenseurBB* gradVmoyBB_tdt = nullptr;             // mean velocity gradient at t+dt (not held here)
    TenseurBB* gradVBB_tdt = nullptr;                // velocity gradient at t+dt (not held here)
    Tableau<TenseurBB*>* d_gijBB_tdt = nullptr;      // variations of the covariant metric at t+dt
    Tableau2<TenseurBB*>* d2_gijBB_tdt = nullptr;    // second variations (not held here)
    Tableau<TenseurHH*>* d_gijHH_tdt = nullptr;      // variations of the contravariant metric at t+dt
    double* jacobien_tdt = nullptr;                  // Jacobian at t+dt
    double* jacobien_t = nullptr;                    // Jacobian at t
    double* jacobien_0 = nullptr;                    // Jacobian at 0
    Vecteur* d_jacobien_tdt = nullptr;               // variations of the Jacobian at t+dt
    Tableau<TenseurBB*>* d_gradVmoyBB_t = nullptr;   // (not held here)
    Tableau<TenseurBB*>* d_gradVmoyBB_tdt = nullptr; // (not held here)
    Tableau<TenseurBB*>* d_gradVBB_t = nullptr;      // (not held here)
    Tableau<TenseurBB*>* d_gradVBB_tdt = nullptr;    // (not held here)
  };

  // dim_base components per vector, nbvec_base base vectors, nomb_noeud nodes; the
  // variation tables get nomb_noeud*dim_base entries. Stops on sizes out of 1..3 or
  // nbvec_base > dim_base or nomb_noeud < 1.
  Met_abstraite(int dim_base, int nbvec_base, int nomb_noeud);
  // Deep copy: the copy owns its own containers.
  Met_abstraite(const Met_abstraite& a);
  Met_abstraite& operator=(const Met_abstraite&) = delete;
  virtual ~Met_abstraite();

  int Dim_base() const { return dim_base; }        // components of every vector
  int Nbvec_base() const { return nbvec_base; }    // number of natural base vectors
  int Nomb_noeud() const { return nomb_noeud; }    // nodes summed over
  int Nbddl_x() const { return nbddl_x; }          // entries of the variation tables

  // Position of the point at each time: M(i) = sum_r phi_r X_r(i).
  void Calcul_M0(const Tableau<Coordonnee>& X0, const Vecteur& phi, int nomb_noeud);
  void Calcul_Mt(const Tableau<Coordonnee>& Xt, const Vecteur& phi, int nomb_noeud);
  void Calcul_Mtdt(const Tableau<Coordonnee>& Xtdt, const Vecteur& phi, int nomb_noeud);
  // Natural base at each time: g_a(i) = sum_r dphi(a,r) X_r(i) (phi unused here).
  virtual void Calcul_giB_0(const Tableau<Coordonnee>& X0, const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi);
  virtual void Calcul_giB_t(const Tableau<Coordonnee>& Xt, const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi);
  virtual void Calcul_giB_tdt(const Tableau<Coordonnee>& Xtdt, const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi);
  // Fills gij with the dot products of the vectors of giB (lower triangle).
  static void Calcul_gijBB(const BaseB& giB, TenseurBB& gij);
  void Calcul_gijBB_0();     // covariant metric at 0 from the base at 0
  void Calcul_gijBB_t();     // at t
  void Calcul_gijBB_tdt();   // at t+dt
  void Calcul_gijHH_0();     // contravariant metric: inverse of the covariant one at 0
  void Calcul_gijHH_t();     // at t
  void Calcul_gijHH_tdt();   // at t+dt
  // Dual base g^a = g^ab g_b.
  static void Calcul_giH(const BaseB& giB, const TenseurHH& gijHH, BaseH& giH);
  void Calcul_giH_0();       // dual base at 0
  void Calcul_giH_t();       // at t
  void Calcul_giH_tdt();     // at t+dt
  void Jacobien_0();         // Jacobian at 0 (mixed product of the base)
  void Jacobien_t();         // at t
  void Jacobien_tdt();       // at t+dt

  // Variations at t+dt, in this order of need: natural base, then the rest.
  void Calcul_d_Mtdt(const Vecteur& phi, int nomb_noeud);             // of the position
  virtual void D_giB_tdt(const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi); // of the natural base
  void D_giH_tdt();          // of the dual base
  void D_gijBB_tdt();        // of the covariant metric
  void D_gijHH_tdt();        // of the contravariant metric
  virtual void Djacobien_tdt(); // of the Jacobian

  // Implicit driver: with premier_calcul the quantities at 0 and t, then those at t+dt,
  // then with avec_D their variations; ends with LibereTenseur(). The record stays valid
  // as long as the metric; its values are those of this call until the next one.
  const Impli& Cal_implicit(const Tableau<Coordonnee>& X0, const Tableau<Coordonnee>& Xt,
                            const Tableau<Coordonnee>& Xtdt, const Mat_pleine& dphi,
                            int nomb_noeud, const Vecteur& phi, bool premier_calcul, bool avec_D);

  // Writes a point's saved quantities at 0 and t back into the containers.
  void Recup_grandeur_0_t(const BaseB& giB0, const BaseH& giH0, const BaseB& giBt, const BaseH& giHt,
                          const TenseurBB& gijBB0, const TenseurHH& gijHH0, const TenseurBB& gijBBt,
                          const TenseurHH& gijHHt, double jact, double jac0);

  // Read access to the containers, valid as long as the metric.
  const Coordonnee& M_0() const { return M0; }                       // position at 0
  const Coordonnee& M_t() const { return Mt; }                       // position at t
  const Coordonnee& M_tdt() const { return Mtdt; }                   // position at t+dt
  const BaseB& GiB_0() const { return giB_0; }                       // natural base at 0
  const BaseB& GiB_t() const { return giB_t; }                       // natural base at t
  const BaseB& GiB_tdt() const { return giB_tdt; }                   // natural base at t+dt
  const BaseH& GiH_0() const { return giH_0; }                       // dual base at 0
  const BaseH& GiH_t() const { return giH_t; }                       // dual base at t
  const BaseH& GiH_tdt() const { return giH_tdt; }                   // dual base at t+dt
  const TenseurBB& GijBB_0() const { return *gijBB_0; }              // covariant metric at 0
  const TenseurBB& GijBB_t() const { return *gijBB_t; }              // covariant metric at t
  const TenseurBB& GijBB_tdt() const { return *gijBB_tdt; }          // covariant metric at t+dt
  const TenseurHH& GijHH_0() const { return *gijHH_0; }              // contravariant metric at 0
  const TenseurHH& GijHH_t() const { return *gijHH_t; }              // contravariant metric at t
  const TenseurHH& GijHH_tdt() const { return *gijHH_tdt; }          // contravariant metric at t+dt
  double Jacobien_0_val() const { return jacobien_0; }               // Jacobian at 0
  double Jacobien_t_val() const { return jacobien_t; }               // Jacobian at t
  double Jacobien_tdt_val() const { return jacobien_tdt; }           // Jacobian at t+dt
  const Tableau<Coordonnee>& D_Mtdt() const { return d_Mtdt; }       // variations of M at t+dt
  const Tableau<BaseB>& D_giB_tdt_tab() const { return d_giB_tdt; }  // variations of g_a at t+dt
  const Tableau<BaseH>& D_giH_tdt_tab() const { return d_giH_tdt; }  // variations of g^a at t+dt
  const Tableau<TenseurBB*>& D_gijBB_tdt_tab() const { return d_gijBB_tdt; } // of g_ab at t+dt
  const Tableau<TenseurHH*>& D_gijHH_tdt_tab() const { return d_gijHH_tdt; } // of g^ab at t+dt
  const Vecteur& D_jacobien_tdt() const { return d_jacobien_tdt; }   // of J at t+dt

 protected:
  int dim_base;                        // components of the vectors
  int nbvec_base;                      // natural base vectors
  int nomb_noeud;                      // nodes of the element kind
  int nbddl_x;                         // position degrees of freedom
  Coordonnee M0, Mt, Mtdt;             // positions
  BaseB giB_0, giB_t, giB_tdt;         // natural bases
  BaseH giH_0, giH_t, giH_tdt;         // dual bases
  TenseurBB* gijBB_0;                  // covariant metrics (owned)
  TenseurBB* gijBB_t;                  // (owned)
  TenseurBB* gijBB_tdt;                // (owned)
  TenseurHH* gijHH_0;                  // contravariant metrics (owned)
  TenseurHH* gijHH_t;                  // (owned)
  TenseurHH* gijHH_tdt;                // (owned)
  double jacobien_0, jacobien_t, jacobien_tdt; // Jacobians
  Tableau<Coordonnee> d_Mtdt;          // variations of the position at t+dt
  Tableau<BaseB> d_giB_tdt;            // variations of the natural base at t+dt
  Tableau<BaseH> d_giH_tdt;            // variations of the dual base at t+dt
  Tableau<TenseurBB*> d_gijBB_tdt;     // variations of the covariant metric (owned entries)
  Tableau<TenseurHH*> d_gijHH_tdt;     // variations of the contravariant metric (owned entries)
  Vecteur d_jacobien_tdt;              // variations of the Jacobian at t+dt
  Impli ex_impli;                      // implicit record pointing into the above

  // Checks the coordinate table and the shape tables against the node count n.
  void Verif_tables(const Tableau<Coordonnee>& X, int n, const char* operation) const;
  // Points the record's fields at the containers.
  void Init_conteneur_de_retour_methode();

 private:
  void Allocation();                   // sizes every container
  void Deallocation();                 // frees the owned tensors
  void Calcul_M(const Tableau<Coordonnee>& X, const Vecteur& phi, int n, Coordonnee& M, const char* op);
  void Calcul_giB(const Tableau<Coordonnee>& X, const Mat_pleine& dphi, int n, BaseB& giB, const char* op);
};

#endif
