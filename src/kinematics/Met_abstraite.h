#ifndef MET_ABSTRAITE_H
#define MET_ABSTRAITE_H

// Metric of an element kind at one integration point: positions, velocities and
// accelerations of the point, natural and dual bases, covariant and contravariant metric
// tensors, Jacobians and velocity gradients at 0, t and t+dt, and their variations with the
// element's degrees of freedom (index e = (r-1)*dim_base + i for direction i of node r).
//
// One object serves all points of all elements of a kind. Only the quantities asked for
// (a list of Enum_variable_metrique, at construction and through PlusInitVariables) get a
// container; each computation overwrites its container, and the records returned point
// into the containers: they show the values of the last point computed and stay usable as
// long as the metric. A computation whose container is missing prints the quantity and
// the operation and stops through Sortie(1).
//
// The node coordinates come from the nodes (Coord0, Coord1, Coord2), or, at t+dt for the
// life of a Noeuds_tdt_figes, from the copy it gathered. Coordinate-table forms of the
// position, base and implicit computations are kept for callers that hold their own tables.

#include <iosfwd>

#include "containers/PtrCopie.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "enums/Enum_dure.h"
#include "enums/Enum_variable_metrique.h"
#include "enums/Enum_ddl.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"

class CoordonneeB;
class Mat_pleine;
class Noeud;
class TenseurBB;
class TenseurBH;
class TenseurHH;

// New copies of a tensor, of its own class, owned by the caller.
TenseurBB* NevezCopie(const TenseurBB& s);
TenseurHH* NevezCopie(const TenseurHH& s);
TenseurBH* NevezCopie(const TenseurBH& s);

// Copy policy of PtrCopie for an owned tensor (T: TenseurBB, TenseurHH or TenseurBH):
// copies come from the factory; assignment is in place, except that with Redimensionne a
// tensor of another dimension is re-created (without it the tensor's own assignment stops
// the run on a mismatch).
template <class T, bool Redimensionne>
struct CopieTenseurNevez
{
  static T* Nouveau(const T& s) { return NevezCopie(s); }
  static bool Dans(T& c, const T& s)
  {
    if (Redimensionne && c.Dimension() != s.Dimension()) return false;
    c = s;
    return true;
  }
};

class Met_abstraite
{
 public:
  // ------------------------------------------------------------------ result records
  // Records of pointers; they own nothing. A metric keeps one of each pointed at its own
  // containers; fields of absent pointer containers are null, fields naming a table, a
  // Vecteur or a Jacobian point at the (possibly empty) member.

  struct Expli_t_tdt;
  struct Umat_cont;

  // Explicit computation at t.
  struct Expli
  {
    BaseB* giB_0 = nullptr;
    BaseH* giH_0 = nullptr;
    BaseB* giB_t = nullptr;
    BaseH* giH_t = nullptr;
    TenseurBB* gijBB_0 = nullptr;
    TenseurHH* gijHH_0 = nullptr;
    TenseurBB* gijBB_t = nullptr;
    TenseurHH* gijHH_t = nullptr;
    TenseurBB* gradVmoyBB_t = nullptr;
    TenseurBB* gradVBB_t = nullptr;
    Tableau<TenseurBB*>* d_gijBB_t = nullptr;
    double* jacobien_t = nullptr;
    double* jacobien_0 = nullptr;

    Expli() = default;
    Expli(BaseB* giB_0, BaseH* giH_0, BaseB* giB_t, BaseH* giH_t, TenseurBB* gijBB_0,
          TenseurHH* gijHH_0, TenseurBB* gijBB_t, TenseurHH* gijHH_t, TenseurBB* gradVmoyBB_t,
          TenseurBB* gradVBB_t, Tableau<TenseurBB*>* d_gijBB_t, double* jacobien_t,
          double* jacobien_0);
    // Re-points every field, arguments in field order.
    void Mise_a_jour_grandeur(BaseB* giB_0, BaseH* giH_0, BaseB* giB_t, BaseH* giH_t,
                              TenseurBB* gijBB_0, TenseurHH* gijHH_0, TenseurBB* gijBB_t,
                              TenseurHH* gijHH_t, TenseurBB* gradVmoyBB_t, TenseurBB* gradVBB_t,
                              Tableau<TenseurBB*>* d_gijBB_t, double* jacobien_t,
                              double* jacobien_0);
    // The same pointers as a record at t and t+dt, the t+dt fields null.
    Expli_t_tdt T_dans_tdt() const;
    // Writes the values at 0 into the pointees.
    void Recup_grandeur_0(const BaseB& gB, const BaseH& gH, const TenseurBB& gBB,
                          const TenseurHH& gHH, double J);
  };

  // Explicit computation at t and t+dt.
  struct Expli_t_tdt
  {
    BaseB* giB_0 = nullptr;
    BaseH* giH_0 = nullptr;
    BaseB* giB_t = nullptr;
    BaseH* giH_t = nullptr;
    BaseB* giB_tdt = nullptr;
    BaseH* giH_tdt = nullptr;
    TenseurBB* gijBB_0 = nullptr;
    TenseurHH* gijHH_0 = nullptr;
    TenseurBB* gijBB_t = nullptr;
    TenseurHH* gijHH_t = nullptr;
    TenseurBB* gijBB_tdt = nullptr;
    TenseurHH* gijHH_tdt = nullptr;
    TenseurBB* gradVmoyBB_t = nullptr;
    TenseurBB* gradVmoyBB_tdt = nullptr;
    TenseurBB* gradVBB_tdt = nullptr;
    Tableau<TenseurBB*>* d_gijBB_tdt = nullptr;
    double* jacobien_tdt = nullptr;
    double* jacobien_t = nullptr;
    double* jacobien_0 = nullptr;

    Expli_t_tdt() = default;
    Expli_t_tdt(BaseB* giB_0, BaseH* giH_0, BaseB* giB_t, BaseH* giH_t, BaseB* giB_tdt,
                BaseH* giH_tdt, TenseurBB* gijBB_0, TenseurHH* gijHH_0, TenseurBB* gijBB_t,
                TenseurHH* gijHH_t, TenseurBB* gijBB_tdt, TenseurHH* gijHH_tdt,
                TenseurBB* gradVmoyBB_t, TenseurBB* gradVmoyBB_tdt, TenseurBB* gradVBB_tdt,
                Tableau<TenseurBB*>* d_gijBB_tdt, double* jacobien_tdt, double* jacobien_t,
                double* jacobien_0);
    void Mise_a_jour_grandeur(BaseB* giB_0, BaseH* giH_0, BaseB* giB_t, BaseH* giH_t,
                              BaseB* giB_tdt, BaseH* giH_tdt, TenseurBB* gijBB_0,
                              TenseurHH* gijHH_0, TenseurBB* gijBB_t, TenseurHH* gijHH_t,
                              TenseurBB* gijBB_tdt, TenseurHH* gijHH_tdt,
                              TenseurBB* gradVmoyBB_t, TenseurBB* gradVmoyBB_tdt,
                              TenseurBB* gradVBB_tdt, Tableau<TenseurBB*>* d_gijBB_tdt,
                              double* jacobien_tdt, double* jacobien_t, double* jacobien_0);
    // The state at t+dt seen as the current state of an explicit record at t.
    Expli Tdt_dans_t() const;
    // Fields 1 to 15 and the three Jacobians into u; returns u.
    Umat_cont& Recup_Umat_cont(Umat_cont& u) const;
    // Changes of order (number of base vectors) from ex into this record.
    void Passage_de_Ordre2_vers_Ordre3(const Expli_t_tdt& ex, bool mise_a_zero, int type_recopie);
    void Passage_de_Ordre1_vers_Ordre3(const Expli_t_tdt& ex, bool mise_a_zero, int type_recopie);
    void Passage_de_Ordre3_vers_Ordre2(const Expli_t_tdt& ex, int type_recopie);
    void Passage_de_Ordre3_vers_Ordre1(const Expli_t_tdt& ex, int type_recopie);
  };

  // Implicit computation, with the variations at t+dt.
  struct Impli
  {
    BaseB* giB_0 = nullptr;
    BaseH* giH_0 = nullptr;
    BaseB* giB_t = nullptr;
    BaseH* giH_t = nullptr;
    BaseB* giB_tdt = nullptr;
    Tableau<BaseB>* d_giB_tdt = nullptr;
    BaseH* giH_tdt = nullptr;
    Tableau<BaseH>* d_giH_tdt = nullptr;
    TenseurBB* gijBB_0 = nullptr;
    TenseurHH* gijHH_0 = nullptr;
    TenseurBB* gijBB_t = nullptr;
    TenseurHH* gijHH_t = nullptr;
    TenseurBB* gijBB_tdt = nullptr;
    TenseurHH* gijHH_tdt = nullptr;
    TenseurBB* gradVmoyBB_t = nullptr;
    TenseurBB* gradVmoyBB_tdt = nullptr;
    TenseurBB* gradVBB_tdt = nullptr;
    Tableau<TenseurBB*>* d_gijBB_tdt = nullptr;
    Tableau2<TenseurBB*>* d2_gijBB_tdt = nullptr;
    Tableau<TenseurHH*>* d_gijHH_tdt = nullptr;
    double* jacobien_tdt = nullptr;
    double* jacobien_t = nullptr;
    double* jacobien_0 = nullptr;
    Vecteur* d_jacobien_tdt = nullptr;
    Tableau<TenseurBB*>* d_gradVmoyBB_t = nullptr;
    Tableau<TenseurBB*>* d_gradVmoyBB_tdt = nullptr;
    Tableau<TenseurBB*>* d_gradVBB_t = nullptr;
    Tableau<TenseurBB*>* d_gradVBB_tdt = nullptr;

    Impli() = default;
    Impli(BaseB* giB_0, BaseH* giH_0, BaseB* giB_t, BaseH* giH_t, BaseB* giB_tdt,
          Tableau<BaseB>* d_giB_tdt, BaseH* giH_tdt, Tableau<BaseH>* d_giH_tdt,
          TenseurBB* gijBB_0, TenseurHH* gijHH_0, TenseurBB* gijBB_t, TenseurHH* gijHH_t,
          TenseurBB* gijBB_tdt, TenseurHH* gijHH_tdt, TenseurBB* gradVmoyBB_t,
          TenseurBB* gradVmoyBB_tdt, TenseurBB* gradVBB_tdt, Tableau<TenseurBB*>* d_gijBB_tdt,
          Tableau2<TenseurBB*>* d2_gijBB_tdt, Tableau<TenseurHH*>* d_gijHH_tdt,
          double* jacobien_tdt, double* jacobien_t, double* jacobien_0, Vecteur* d_jacobien_tdt,
          Tableau<TenseurBB*>* d_gradVmoyBB_t, Tableau<TenseurBB*>* d_gradVmoyBB_tdt,
          Tableau<TenseurBB*>* d_gradVBB_t, Tableau<TenseurBB*>* d_gradVBB_tdt);
    void Mise_a_jour_grandeur(BaseB* giB_0, BaseH* giH_0, BaseB* giB_t, BaseH* giH_t,
                              BaseB* giB_tdt, Tableau<BaseB>* d_giB_tdt, BaseH* giH_tdt,
                              Tableau<BaseH>* d_giH_tdt, TenseurBB* gijBB_0, TenseurHH* gijHH_0,
                              TenseurBB* gijBB_t, TenseurHH* gijHH_t, TenseurBB* gijBB_tdt,
                              TenseurHH* gijHH_tdt, TenseurBB* gradVmoyBB_t,
                              TenseurBB* gradVmoyBB_tdt, TenseurBB* gradVBB_tdt,
                              Tableau<TenseurBB*>* d_gijBB_tdt,
                              Tableau2<TenseurBB*>* d2_gijBB_tdt,
                              Tableau<TenseurHH*>* d_gijHH_tdt, double* jacobien_tdt,
                              double* jacobien_t, double* jacobien_0, Vecteur* d_jacobien_tdt,
                              Tableau<TenseurBB*>* d_gradVmoyBB_t,
                              Tableau<TenseurBB*>* d_gradVmoyBB_tdt,
                              Tableau<TenseurBB*>* d_gradVBB_t,
                              Tableau<TenseurBB*>* d_gradVBB_tdt);
    // Fields giB_0 to gradVBB_tdt and the three Jacobians into u; returns u.
    Umat_cont& Recup_Umat_cont(Umat_cont& u) const;
    // Writes a point's values at 0 and t into the pointees; the mean velocity gradient
    // at t goes into gradVmoyBB_t when the record has it.
    void Recup_grandeur_0_t(const BaseB& gB0, const BaseH& gH0, const BaseB& gBt,
                            const BaseH& gHt, const TenseurBB& gBB0, const TenseurHH& gHH0,
                            const TenseurBB& gBBt, const TenseurHH& gHHt,
                            const TenseurBB& gradVmoyt, double Jt, double J0);
    void Passage_de_Ordre2_vers_Ordre3(const Impli& ex, bool mise_a_zero, int type_recopie);
    void Passage_de_Ordre1_vers_Ordre3(const Impli& ex, bool mise_a_zero, int type_recopie);
    void Passage_de_Ordre1_vers_Ordre2(const Impli& ex, bool mise_a_zero, int type_recopie);
    void Passage_de_Ordre3_vers_Ordre2(const Impli& ex, int type_recopie);
    void Passage_de_Ordre3_vers_Ordre1(const Impli& ex, int type_recopie);
    void Passage_de_Ordre2_vers_Ordre1(const Impli& ex, int type_recopie);
  };

  // Metric part of the UMAT exchange: fields 1 to 15 of Expli_t_tdt and the Jacobians.
  struct Umat_cont
  {
    BaseB* giB_0 = nullptr;
    BaseH* giH_0 = nullptr;
    BaseB* giB_t = nullptr;
    BaseH* giH_t = nullptr;
    BaseB* giB_tdt = nullptr;
    BaseH* giH_tdt = nullptr;
    TenseurBB* gijBB_0 = nullptr;
    TenseurHH* gijHH_0 = nullptr;
    TenseurBB* gijBB_t = nullptr;
    TenseurHH* gijHH_t = nullptr;
    TenseurBB* gijBB_tdt = nullptr;
    TenseurHH* gijHH_tdt = nullptr;
    TenseurBB* gradVmoyBB_t = nullptr;
    TenseurBB* gradVmoyBB_tdt = nullptr;
    TenseurBB* gradVBB_tdt = nullptr;
    double* jacobien_tdt = nullptr;
    double* jacobien_t = nullptr;
    double* jacobien_0 = nullptr;

    Umat_cont() = default;
    Umat_cont(BaseB* giB_0, BaseH* giH_0, BaseB* giB_t, BaseH* giH_t, BaseB* giB_tdt,
              BaseH* giH_tdt, TenseurBB* gijBB_0, TenseurHH* gijHH_0, TenseurBB* gijBB_t,
              TenseurHH* gijHH_t, TenseurBB* gijBB_tdt, TenseurHH* gijHH_tdt,
              TenseurBB* gradVmoyBB_t, TenseurBB* gradVmoyBB_tdt, TenseurBB* gradVBB_tdt,
              double* jacobien_tdt, double* jacobien_t, double* jacobien_0);
    void Mise_a_jour_grandeur(BaseB* giB_0, BaseH* giH_0, BaseB* giB_t, BaseH* giH_t,
                              BaseB* giB_tdt, BaseH* giH_tdt, TenseurBB* gijBB_0,
                              TenseurHH* gijHH_0, TenseurBB* gijBB_t, TenseurHH* gijHH_t,
                              TenseurBB* gijBB_tdt, TenseurHH* gijHH_tdt,
                              TenseurBB* gradVmoyBB_t, TenseurBB* gradVmoyBB_tdt,
                              TenseurBB* gradVBB_tdt, double* jacobien_tdt, double* jacobien_t,
                              double* jacobien_0);
    void Passage_de_Ordre2_vers_Ordre3(const Umat_cont& ex, bool mise_a_zero, int type_recopie);
    void Passage_de_Ordre1_vers_Ordre3(const Umat_cont& ex, bool mise_a_zero, int type_recopie);
    void Passage_de_Ordre1_vers_Ordre2(const Umat_cont& ex, bool mise_a_zero, int type_recopie);
    void Passage_de_Ordre3_vers_Ordre2(const Umat_cont& ex, int type_recopie);
    void Passage_de_Ordre3_vers_Ordre1(const Umat_cont& ex, int type_recopie);
    void Passage_de_Ordre2_vers_Ordre1(const Umat_cont& ex, int type_recopie);
  };

  // Linear buckling: the fields of Impli.
  struct flambe_lin : public Impli
  {
    flambe_lin() = default;
  };

  // Mass matrix.
  struct Dynamiq
  {
    BaseB* giB_0 = nullptr;
    BaseB* giB_tdt = nullptr;
    TenseurBB* gijBB_0 = nullptr;
    TenseurBB* gijBB_tdt = nullptr;
    double* jacobien_tdt = nullptr;
    double* jacobien_0 = nullptr;
    void Mise_a_jour_grandeur(BaseB* giB_0, BaseB* giB_tdt, TenseurBB* gijBB_0,
                              TenseurBB* gijBB_tdt, double* jacobien_tdt, double* jacobien_0);
  };

  // Contravariant metric and dual base at 0.
  struct gijHH_0_et_giH_0
  {
    TenseurHH* gijHH_0 = nullptr;
    BaseH* giH_0 = nullptr;
    void Mise_a_jour_grandeur(BaseH* giH_0, TenseurHH* gijHH_0);
  };

  // Information at 0 and t+dt.
  struct InfoImp
  {
    Coordonnee* M0 = nullptr;
    Coordonnee* Mtdt = nullptr;
    BaseB* giB_0 = nullptr;
    BaseB* giB_tdt = nullptr;
    BaseH* giH_0 = nullptr;
    BaseH* giH_tdt = nullptr;
    TenseurHH* gijHH_tdt = nullptr;
    TenseurBB* gijBB_tdt = nullptr;
    TenseurBB* gijBB_0 = nullptr;
    TenseurHH* gijHH_0 = nullptr;
    void Mise_a_jour_grandeur(Coordonnee* M0, Coordonnee* Mtdt, BaseB* giB_0, BaseB* giB_tdt,
                              BaseH* giH_0, BaseH* giH_tdt, TenseurHH* gijHH_tdt,
                              TenseurBB* gijBB_tdt, TenseurBB* gijBB_0, TenseurHH* gijHH_0);
  };

  // Information at 0 and t.
  struct InfoExp_t
  {
    Coordonnee* M0 = nullptr;
    Coordonnee* Mt = nullptr;
    BaseB* giB_0 = nullptr;
    BaseB* giB_t = nullptr;
    BaseH* giH_0 = nullptr;
    BaseH* giH_t = nullptr;
    TenseurHH* gijHH_t = nullptr;
    TenseurBB* gijBB_t = nullptr;
    TenseurBB* gijBB_0 = nullptr;
    TenseurHH* gijHH_0 = nullptr;
    void Mise_a_jour_grandeur(Coordonnee* M0, Coordonnee* Mt, BaseB* giB_0, BaseB* giB_t,
                              BaseH* giH_0, BaseH* giH_t, TenseurHH* gijHH_t,
                              TenseurBB* gijBB_t, TenseurBB* gijBB_0, TenseurHH* gijHH_0);
  };

  // Information at 0 and t+dt of an explicit computation: the fields of InfoImp.
  struct InfoExp_tdt : public InfoImp
  {
    InfoExp_tdt() = default;
  };

  // Information at the three times.
  struct Info0_t_tdt
  {
    Coordonnee* M0 = nullptr;
    Coordonnee* Mt = nullptr;
    Coordonnee* Mtdt = nullptr;
    BaseB* giB_0 = nullptr;
    BaseB* giB_t = nullptr;
    BaseB* giB_tdt = nullptr;
    BaseH* giH_0 = nullptr;
    BaseH* giH_t = nullptr;
    BaseH* giH_tdt = nullptr;
    void Mise_a_jour_grandeur(Coordonnee* M0, Coordonnee* Mt, Coordonnee* Mtdt, BaseB* giB_0,
                              BaseB* giB_t, BaseB* giB_tdt, BaseH* giH_0, BaseH* giH_t,
                              BaseH* giH_tdt);
  };

  // Covariant metrics for an Almansi strain at a chosen time (gijBB null for time 0).
  struct Pour_def_Almansi
  {
    TenseurBB* gijBB = nullptr;
    TenseurBB* gijBB_0 = nullptr;
  };

  // Filled by nothing.
  struct Pour_def_log
  {
    TenseurBB* gijBB = nullptr;
    TenseurBB* gijBB_0 = nullptr;
    TenseurHH* gijHH = nullptr;
    TenseurHH* gijHH_0 = nullptr;
  };

  // ------------------------------------------------------------------ construction
  // Empty metric: sizes 0, no container.
  Met_abstraite();
  // Stores the sizes, the layout and the list, then creates the listed containers. An
  // empty list stops the run.
  Met_abstraite(int dim_base, int nbvec_base, const DdlElement& tab_ddl,
                const Tableau<Enum_variable_metrique>& tab_var, int nomb_noeud,
                int nbddl_sup_xi = 0);
  // Position family X1..Xdim at each node and the positions, bases, metric tensors at the
  // three times with the position, base, metric and Jacobian variations at t+dt. Stops on
  // sizes out of 1..3, nbvec_base > dim_base or nomb_noeud < 1.
  Met_abstraite(int dim_base, int nbvec_base, int nomb_noeud);
  // Deep copy: the copy owns its own containers, its records point into them.
  Met_abstraite(const Met_abstraite& a);
  virtual ~Met_abstraite();
  // Same result as the copy on an existing metric; containers the source lacks are
  // released.
  virtual Met_abstraite& operator=(const Met_abstraite& a);
  // Printed form on standard output.
  virtual void Affiche() const;

  // ------------------------------------------------------------------ quantity lists
  // Adds the listed quantities whose containers do not exist yet.
  virtual void PlusInitVariables(Tableau<Enum_variable_metrique>& tab);
  // Whether val is in tab; the search resumes at the last position found.
  bool Existe(Tableau<Enum_variable_metrique>& tab, const Enum_variable_metrique& val);
  // Position of the first occurrence of val in tab, 0 when absent.
  int Existe_num(Tableau<Enum_variable_metrique>& tab, const Enum_variable_metrique& val);
  // Completes a default-built metric (sizes left at 0 and an empty layout); no container.
  virtual void Dim_NbVec(int dim, int nbvec, DdlElement& tab, int nbnoeud);
  void Change_nbddl_sup_xi(int n) { nbddl_sup_xi = n; }
  // Whether the container of val exists.
  bool Existe_conteneur(Enum_variable_metrique val) const;
  // The quantities created, in the order first asked for.
  const Tableau<Enum_variable_metrique>& Tab_var() const { return tab_var; }

  // ------------------------------------------------------------------ accessors
  const int& Dim_vec_base() const { return dim_base; }
  const int& Nbvec_des_bases() const { return nbvec_base; }
  int Dim_base() const { return dim_base; }
  int Nbvec_base() const { return nbvec_base; }
  int Nomb_noeud() const { return nomb_noeud; }
  // Entries of the position variation tables: position dof of the layout + extra ones.
  int Nbddl_x() const;
  // Entries of the velocity-gradient variation tables.
  int Nbddl_v() const;
  virtual const Umat_cont& Conteneur_Umat() const { return umat_cont; }
  bool Existe_conteneur_acceleration() const;
  // Writes the given values at 0 into the containers.
  void Recup_grandeur_0(const BaseB& gB, const BaseH& gH, const TenseurBB& gBB,
                        const TenseurHH& gHH, double J);
  // Writes the given values at 0 and t (and the mean velocity gradient at t when the
  // metric has it) into the containers.
  void Recup_grandeur_0_t(const BaseB& gB0, const BaseH& gH0, const BaseB& gBt,
                          const BaseH& gHt, const TenseurBB& gBB0, const TenseurHH& gHH0,
                          const TenseurBB& gBBt, const TenseurHH& gHHt,
                          const TenseurBB& gradVmoyt, double Jt, double J0);
  // Same without the mean velocity gradient.
  void Recup_grandeur_0_t(const BaseB& gB0, const BaseH& gH0, const BaseB& gBt,
                          const BaseH& gHt, const TenseurBB& gBB0, const TenseurHH& gHH0,
                          const TenseurBB& gBBt, const TenseurHH& gHHt, double Jt, double J0);
  // Values of one time in the fixed storage of a saved metric: vector a (from 0) of a base
  // at 3 a, the metrics in the storage of symmetric tensors of order nbvec (not owned).
  struct Composantes_stockees
  {
    const double* giB;
    const double* giH;
    const double* gijBB;
    const double* gijHH;
    double jacobien;
  };
  // The same write-backs from stored components (the sizes of the metric's containers
  // checked): the values at 0; the values at 0 and t, with the mean velocity gradient at t
  // (general storage) when gradVmoy_t is given and the metric has it.
  void Recup_grandeur_0(const Composantes_stockees& c0);
  void Recup_grandeur_0_t(const Composantes_stockees& c0, const Composantes_stockees& ct,
                          const double* gradVmoy_t);

  // Read access to the containers (which must exist), valid until the container is
  // released; the values are those of the last computation.
  const Coordonnee& M_0() const { return *M0; }
  const Coordonnee& M_t() const { return *Mt; }
  const Coordonnee& M_tdt() const { return *Mtdt; }
  const Coordonnee& V_0() const { return *V0; }
  const Coordonnee& V_t() const { return *Vt; }
  const Coordonnee& V_tdt() const { return *Vtdt; }
  const BaseB& GiB_0() const { return *giB_0; }
  const BaseB& GiB_t() const { return *giB_t; }
  const BaseB& GiB_tdt() const { return *giB_tdt; }
  const BaseH& GiH_0() const { return *giH_0; }
  const BaseH& GiH_t() const { return *giH_t; }
  const BaseH& GiH_tdt() const { return *giH_tdt; }
  const TenseurBB& GijBB_0() const { return *gijBB_0; }
  const TenseurBB& GijBB_t() const { return *gijBB_t; }
  const TenseurBB& GijBB_tdt() const { return *gijBB_tdt; }
  const TenseurHH& GijHH_0() const { return *gijHH_0; }
  const TenseurHH& GijHH_t() const { return *gijHH_t; }
  const TenseurHH& GijHH_tdt() const { return *gijHH_tdt; }
  double Jacobien_0_val() const { return jacobien_0; }
  // The Jacobian at 0 alone, restored from a point's record.
  void Prend_jacobien_0(double J0) { jacobien_0 = J0; }
  double Jacobien_t_val() const { return jacobien_t; }
  double Jacobien_tdt_val() const { return jacobien_tdt; }
  const TenseurBB& GradVBB_t() const { return *gradVBB_t; }
  const TenseurBB& GradVBB_tdt() const { return *gradVBB_tdt; }
  const TenseurBB& GradVmoyBB_t() const { return *gradVmoyBB_t; }
  const TenseurBB& GradVmoyBB_tdt() const { return *gradVmoyBB_tdt; }
  const Tableau<Coordonnee>& D_Mt() const { return *d_Mt; }
  const Tableau<Coordonnee>& D_Mtdt() const { return *d_Mtdt; }
  const Tableau<BaseB>& D_giB_t_tab() const { return *d_giB_t; }
  const Tableau<BaseB>& D_giB_tdt_tab() const { return *d_giB_tdt; }
  const Tableau<BaseH>& D_giH_t_tab() const { return *d_giH_t; }
  const Tableau<BaseH>& D_giH_tdt_tab() const { return *d_giH_tdt; }
  const Tableau<TenseurBB*>& D_gijBB_t_tab() const { return d_gijBB_t; }
  const Tableau<TenseurBB*>& D_gijBB_tdt_tab() const { return d_gijBB_tdt; }
  const Tableau<TenseurHH*>& D_gijHH_t_tab() const { return d_gijHH_t; }
  const Tableau<TenseurHH*>& D_gijHH_tdt_tab() const { return d_gijHH_tdt; }
  const Tableau2<TenseurBB*>& D2_gijBB_tdt_tab() const { return d2_gijBB_tdt; }
  const Vecteur& D_jacobien_t() const { return d_jacobien_t; }
  const Vecteur& D_jacobien_tdt() const { return d_jacobien_tdt; }
  const Tableau<TenseurBB*>& D_gradVBB_t_tab() const { return d_gradVBB_t; }
  const Tableau<TenseurBB*>& D_gradVBB_tdt_tab() const { return d_gradVBB_tdt; }
  const Tableau<TenseurBB*>& D_gradVmoyBB_t_tab() const { return d_gradVmoyBB_t; }
  const Tableau<TenseurBB*>& D_gradVmoyBB_tdt_tab() const { return d_gradVmoyBB_tdt; }
  const Tableau<Coordonnee>& V_moy_noeud_t_tab() const { return V_moy_noeud_t; }
  const Tableau<Coordonnee>& V_moy_noeud_tdt_tab() const { return V_moy_noeud_tdt; }
  const BaseB& DVmoyB_t() const { return *dVmoyB_t; }
  const BaseB& DVmoyB_tdt() const { return *dVmoyB_tdt; }

  // ------------------------------------------------------------------ drivers
  // Each returns a record of this metric, valid until the metric is released; its values
  // are those of this call until the next computation.
  // The metric at t+dt, the variations of its base and of its Jacobian alone, with the
  // operations of Cal_implicit (the metric at 0 and t and the other variations are left as
  // they are), on a plain metric of fewer than three vectors; null, nothing computed, on
  // any other metric.
  const Impli* Cal_jacobien_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                                const Vecteur& phi);
  // The base at t alone, through the one-pass plain 3D metric (the same operations as the
  // drivers' base at t); null when that path does not apply (see Metrique_3D).
  const BaseB* Base_t_3D(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud)
  {
    return Metrique_3D(TEMPS_t, tabnoeud, dphi, nomb_noeud) ? giB_t.get() : nullptr;
  }
  virtual const Expli& Cal_explicit_t(const Tableau<Noeud*>& tabnoeud, bool gradV_instantane,
                                      const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi,
                                      bool premier_calcul);
  virtual const Expli_t_tdt& Cal_explicit_tdt(const Tableau<Noeud*>& tabnoeud,
                                              bool gradV_instantane, const Mat_pleine& dphi,
                                              int nomb_noeud, const Vecteur& phi,
                                              bool premier_calcul);
  virtual const Expli_t_tdt& Conteneur_Expli_tdt() const { return ex_expli_tdt; }
  // While set, the two explicit drivers above leave the variations of the base and of the
  // covariant metric as they were (the caller forms its forces from the shape derivatives).
  void Explicite_sans_variations(bool oui) { expli_sans_variations = oui; }
  bool Explicite_sans_variations() const { return expli_sans_variations; }

  // For the life of one element's point loop: the coordinates at t+dt of the nodes of tab,
  // read once into the metric's own buffer, serve the 3D base, metrics and point at t+dt
  // computed on that same table (same operations, same results). The nodes must not move
  // while it lives. Nothing is gathered, the nodes being read at each point as usual, for
  // a null or derived metric, a metric of another dimension, while another gather of the
  // metric runs, or when a node has no coordinates at t+dt of dimension 3.
  class Noeuds_tdt_figes
  {
   public:
    Noeuds_tdt_figes(Met_abstraite* met, const Tableau<Noeud*>& tab);
    ~Noeuds_tdt_figes();
    Noeuds_tdt_figes(const Noeuds_tdt_figes&) = delete;
    Noeuds_tdt_figes& operator=(const Noeuds_tdt_figes&) = delete;
    bool Actif() const { return met != nullptr; }

   private:
    Met_abstraite* met = nullptr;  // null when nothing was gathered
  };
  virtual const Impli& Cal_implicit(const Tableau<Noeud*>& tabnoeud, bool gradV_instantane,
                                    const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi,
                                    bool premier_calcul, bool avec_D);
  virtual const gijHH_0_et_giH_0& Cal_gijHH_0_et_giH_0_apres_im_expli();
  // Three-dimensional metric on the initial axes from an element's record (this metric
  // belongs to the law).
  virtual const Umat_cont& Construction_Umat(const Impli& ex);
  virtual const Umat_cont& Construction_Umat(const Umat_cont& ex);
  virtual const Dynamiq& Cal_pourMatMass(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi,
                                         int nomb_noeud, const Vecteur& phi);
  virtual const Impli& Cal_flambe_lin(const Tableau<Noeud*>& tabnoeud, bool gradV_instantane,
                                      const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi,
                                      bool premier_calcul);

  // Interpolated nodal scalar and its gradient.
  virtual double DonneeInterpoleeScalaire(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi,
                                          int nomb_noeud, Enum_ddl enu, Enum_dure temps) const;
  virtual Tableau<double>& DerDonneeInterpoleeScalaire(Tableau<double>& tab,
                                                       const Tableau<Noeud*>& tabnoeud,
                                                       const Vecteur& phi, int nomb_noeud,
                                                       Enum_ddl enu) const;
  virtual CoordonneeB& GradDonneeInterpoleeScalaire(CoordonneeB& grad,
                                                    const Tableau<Noeud*>& tabnoeud,
                                                    const Mat_pleine& dphi, int nomb_noeud,
                                                    Enum_ddl enu, Enum_dure temps) const;
  virtual Tableau<CoordonneeB>& DerGradDonneeInterpoleeScalaire(
      Tableau<CoordonneeB>& tab, const Tableau<Noeud*>& tabnoeud, const Vecteur& phi,
      const Mat_pleine& dphi, int nomb_noeud, Enum_ddl enu) const;
  // Always null: the gradient is linear in the nodal values.
  virtual Tableau2<CoordonneeB>* Der2GradDonneeInterpoleeScalaire(
      Tableau2<CoordonneeB>* tab, const Tableau<Noeud*>& tabnoeud, const Vecteur& phi,
      const Mat_pleine& dphi, int nomb_noeud, Enum_ddl enu) const;

  // Information drivers (positions, bases and metric tensors; no variation).
  virtual const InfoImp& Cal_InfoImp(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi,
                                     const Vecteur& phi, int nomb_noeud);
  virtual const InfoImp& Recup_InfoImp() const { return ex_InfoImp; }
  virtual const InfoExp_t& Cal_InfoExp_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi,
                                         const Vecteur& phi, int nomb_noeud);
  virtual const InfoExp_t& Recup_InfoExp_t() const { return ex_InfoExp_t; }
  virtual const InfoExp_tdt& Cal_InfoExp_tdt(const Tableau<Noeud*>& tabnoeud,
                                             const Mat_pleine& dphi, const Vecteur& phi,
                                             int nomb_noeud);
  virtual const InfoExp_tdt& Recup_InfoExp_tdt() const { return ex_InfoExp_tdt; }
  virtual const Info0_t_tdt& Cal_Info0_t_tdt(const Tableau<Noeud*>& tabnoeud,
                                             const Mat_pleine& dphi, const Vecteur& phi,
                                             int nomb_noeud);
  virtual const Info0_t_tdt& Recup_Info0_t_tdt() const { return ex_Info0_t_tdt; }
  virtual const Umat_cont& Recup_Info_et_metrique_0_t_tdt() const { return umat_cont; }
  virtual Pour_def_Almansi Cal_pour_def_Almansi_au_temps(Enum_dure temps,
                                                         const Tableau<Noeud*>& tabnoeud,
                                                         const Mat_pleine& dphi, int nomb_noeud,
                                                         const Vecteur& phi);
  // Always stops: not available through the metric.
  virtual Pour_def_log Cal_pour_def_log_au_temps(Enum_dure temps, const Tableau<Noeud*>& tabnoeud,
                                                 const Mat_pleine& dphi, int nomb_noeud,
                                                 const Vecteur& phi);

  // ------------------------------------------------------------------ point accessors
  // Compute with the metric's own nomb_noeud and return the container.
  virtual const Coordonnee& PointM_0(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi);
  virtual const Coordonnee& PointM_t(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi);
  virtual const Tableau<Coordonnee>& D_PointM_t(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi);
  virtual const Coordonnee& PointM_tdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi);
  virtual const Tableau<Coordonnee>& D_PointM_tdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi);
  // Velocity and acceleration of the point: from the nodal velocity dof when the first
  // node carries V1, else the mean velocity from the positions.
  virtual const Coordonnee& VitesseM_0(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi);
  virtual const Coordonnee& VitesseM_0(const Noeud* noeud);
  virtual const Coordonnee& VitesseM_t(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi);
  virtual const Coordonnee& VitesseM_t(const Noeud* noeud);
  virtual const Tableau<Coordonnee>& D_VitesseM_t(const Tableau<Noeud*>& tabnoeud,
                                                  const Vecteur& phi, bool& ddl_vitesse);
  virtual const Tableau<Coordonnee>& D_VitesseM_t(const Noeud* noeud, bool& ddl_vitesse);
  virtual const Coordonnee& VitesseM_tdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi);
  virtual const Coordonnee& VitesseM_tdt(const Noeud* noeud);
  virtual const Tableau<Coordonnee>& D_VitesseM_tdt(const Tableau<Noeud*>& tabnoeud,
                                                    const Vecteur& phi, bool& ddl_vitesse);
  virtual const Tableau<Coordonnee>& D_VitesseM_tdt(const Noeud* noeud, bool& ddl_vitesse);
  virtual const Coordonnee& AccelerationM_0(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi);
  virtual const Coordonnee& AccelerationM_0(const Noeud* noeud);
  virtual const Coordonnee& AccelerationM_t(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi);
  virtual const Coordonnee& AccelerationM_t(const Noeud* noeud);
  virtual const Coordonnee& AccelerationM_tdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi);
  virtual const Coordonnee& AccelerationM_tdt(const Noeud* noeud);
  // Natural and dual bases returned to the caller.
  virtual const BaseB& BaseNat_0(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi);
  virtual const BaseB& BaseNat_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi);
  virtual const BaseB& BaseNat_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi);
  virtual const Tableau<BaseB>& d_BaseNat_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi,
                                              const Vecteur& phi);
  virtual void BaseND_0(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi,
                        BaseB& giB, BaseH& giH);
  virtual void BaseND_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi,
                        BaseB& giB, BaseH& giH);
  virtual void BaseND_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi,
                          BaseB& giB, BaseH& giH);
  // Calcul_giB_0 then Jacobien_0; returns the Jacobian at 0.
  double JacobienInitial(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                         const Vecteur& phi);

  // ------------------------------------------------------------------ elementary computations
  // Positions: M(i) = sum_r phi_r X_r(i).
  virtual void Calcul_M0(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_Mt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_d_Mt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_Mtdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_d_Mtdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  // Velocities and accelerations (node-table form, then single-node form).
  virtual void Calcul_V0(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_V0(const Noeud* noeud);
  virtual void Calcul_Vt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_Vt(const Noeud* noeud);
  virtual void Calcul_d_Vt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_d_Vt(const Noeud* noeud);
  virtual void Calcul_Vtdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_Vtdt(const Noeud* noeud);
  virtual void Calcul_d_Vtdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_d_Vtdt(const Noeud* noeud);
  virtual void Calcul_V_moy0(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_V_moy0(const Noeud* noeud);
  virtual void Calcul_V_moyt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_V_moyt(const Noeud* noeud);
  virtual void Calcul_d_V_moyt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_d_V_moyt(const Noeud* noeud);
  virtual void Calcul_V_moytdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_V_moytdt(const Noeud* noeud);
  virtual void Calcul_d_V_moytdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_d_V_moytdt(const Noeud* noeud);
  virtual void Calcul_gamma0(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_gamma0(const Noeud* noeud);
  virtual void Calcul_gammat(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_gammat(const Noeud* noeud);
  virtual void Calcul_gammatdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  virtual void Calcul_gammatdt(const Noeud* noeud);
  // Natural bases: g_a(i) = sum_r dphi(a,r) X_r(i) (phi unused here).
  virtual void Calcul_giB_0(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                            const Vecteur& phi);
  virtual void Calcul_giB_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                            const Vecteur& phi);
  virtual void Calcul_giB_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                              const Vecteur& phi);
  // Fills gij with the dot products of the vectors of giB (lower triangle).
  static void Calcul_gijBB(const BaseB& giB, TenseurBB& gij);
  virtual void Calcul_gijBB_0();
  virtual void Calcul_gijBB_t();
  virtual void Calcul_gijBB_tdt();
  virtual void Calcul_gijHH_0();    // inverse of the covariant metric at 0
  virtual void Calcul_gijHH_t();
  virtual void Calcul_gijHH_tdt();
  // Velocity gradients: gradV(a,b) = g_a . dV/dtheta^b.
  virtual void Calcul_gradVBB_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud);
  virtual void Calcul_gradVBB_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud);
  virtual void Calcul_gradVBB_moyen_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi,
                                      int nomb_noeud);
  virtual void Calcul_gradVBB_moyen_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi,
                                        int nomb_noeud);
  // Dual base g^a = g^ab g_b; stops when one of the three is missing.
  static void Calcul_giH(const BaseB* giB, const TenseurHH* gijHH, BaseH* giH);
  virtual void Calcul_giH_0();
  virtual void Calcul_giH_t();
  virtual void Calcul_giH_tdt();
  virtual void Jacobien_0();        // mixed product of the base at 0
  virtual void Jacobien_t();
  virtual void Jacobien_tdt();
  // Variations (the base variation first); the tables must exist.
  virtual void D_giB_t(const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi);
  virtual void D_giB_tdt(const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi);
  virtual void D_giH_t();
  virtual void D_giH_tdt();
  virtual void DgradVBB_t(const Mat_pleine& dphi);
  virtual void DgradVBB_tdt(const Mat_pleine& dphi);
  virtual void DgradVmoyBB_t(const Mat_pleine& dphi, const Tableau<Noeud*>& tabnoeud);
  virtual void DgradVmoyBB_tdt(const Mat_pleine& dphi);
  virtual void D_gijBB_t();
  virtual void D_gijBB_tdt();
  virtual void D_gijHH_t();
  virtual void D_gijHH_tdt();
  virtual void D2_gijBB_tdt();
  virtual void Djacobien_t();
  virtual void Djacobien_tdt();
  // After D_giB_tdt, for three vectors in 3D whose variations are those of nodal shape
  // functions (dg_a = dphi(a,r) e_i for direction i of node r): the dual base, metric and
  // Jacobian variations at once, node by node. False (nothing written) when the layout is
  // another one; the four variations above are then to be computed one by one.
  bool D_metrique_tdt_noeuds_3D();
  // With avec_var_giB the base variation first, then the second variation; returns it.
  const Tableau2<TenseurBB*>& CalVar2GijBBtdt(bool avec_var_giB, const Mat_pleine& dphi,
                                              int nomb_noeud, const Vecteur& phi);

  // ------------------------------------------------------------------ coordinate-table forms
  // The node coordinates of each time as one table of dim_base points; tables that do not
  // match the node count or the dimension stop the run.
  void Calcul_M0(const Tableau<Coordonnee>& X0, const Vecteur& phi, int nomb_noeud);
  void Calcul_Mt(const Tableau<Coordonnee>& Xt, const Vecteur& phi, int nomb_noeud);
  void Calcul_Mtdt(const Tableau<Coordonnee>& Xtdt, const Vecteur& phi, int nomb_noeud);
  void Calcul_giB_0(const Tableau<Coordonnee>& X0, const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi);
  void Calcul_giB_t(const Tableau<Coordonnee>& Xt, const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi);
  void Calcul_giB_tdt(const Tableau<Coordonnee>& Xtdt, const Mat_pleine& dphi, int nomb_noeud,
                      const Vecteur& phi);
  // Position variation at t+dt from the shape values alone.
  void Calcul_d_Mtdt(const Vecteur& phi, int nomb_noeud);
  // Implicit driver on coordinate tables (no velocity gradient).
  const Impli& Cal_implicit(const Tableau<Coordonnee>& X0, const Tableau<Coordonnee>& Xt,
                            const Tableau<Coordonnee>& Xtdt, const Mat_pleine& dphi,
                            int nomb_noeud, const Vecteur& phi, bool premier_calcul, bool avec_D);

 protected:
  DdlElement tab_ddl;                  // the element's layout (own copy)
  int nbddl_sup_xi;                    // extra variations added to each family count
  bool expli_sans_variations = false;  // explicit drivers skip the variations
  int dim_base;                        // components of points and base vectors
  int nbvec_base;                      // natural base vectors
  int nomb_noeud;                      // nodes of the element
  Tableau<Enum_variable_metrique> tab_var; // quantities created, in order of request

  // Copy policies of the owned points and tables of points: they take the source's size
  // before they are assigned (no warning on a change of dimension).
  struct CopieCoordonnee
  {
    static Coordonnee* Nouveau(const Coordonnee& s) { return new Coordonnee(s); }
    static bool Dans(Coordonnee& c, const Coordonnee& s);
  };
  struct CopieTableCoordonnees
  {
    static Tableau<Coordonnee>* Nouveau(const Tableau<Coordonnee>& s) { return new Tableau<Coordonnee>(s); }
    static bool Dans(Tableau<Coordonnee>& c, const Tableau<Coordonnee>& s);
  };
  // Owned containers, null when the quantity is absent; copied in place where they can be,
  // so the records stay pointed at them (tensors of another dimension are re-created).
  using PtrPoint = PtrCopie<Coordonnee, CopieCoordonnee>;
  using PtrPoints = PtrCopie<Tableau<Coordonnee>, CopieTableCoordonnees>;
  using PtrTenseurBB = PtrCopie<TenseurBB, CopieTenseurNevez<TenseurBB, true>>;
  using PtrTenseurHH = PtrCopie<TenseurHH, CopieTenseurNevez<TenseurHH, true>>;

  PtrPoint M0, Mt, Mtdt;                    // positions
  PtrPoints d_Mt, d_Mtdt;                   // their variations
  PtrPoint V0, Vt, Vtdt;                    // velocities
  PtrPoints d_Vt, d_Vtdt;                   // their variations
  Tableau<Coordonnee> V_moy_noeud_t;   // nodal mean velocities at t (work)
  Tableau<Coordonnee> V_moy_noeud_tdt; // at t+dt (work)
  PtrCopie<BaseB> dVmoyB_t, dVmoyB_tdt;     // d(mean velocity)/dtheta^a
  PtrPoint gamma0, gammat, gammatdt;        // accelerations
  PtrCopie<BaseB> giB_0, giB_t, giB_tdt;    // natural bases
  PtrCopie<BaseH> giH_0, giH_t, giH_tdt;    // dual bases
  PtrTenseurBB gijBB_0, gijBB_t, gijBB_tdt; // covariant metrics
  PtrTenseurHH gijHH_0, gijHH_t, gijHH_tdt; // contravariant metrics
  double jacobien_0, jacobien_t, jacobien_tdt;              // Jacobians (always present)
  PtrCopie<Tableau<BaseB>> d_giB_t, d_giB_tdt;             // base variations
  PtrCopie<Tableau<BaseH>> d_giH_t, d_giH_tdt;             // dual-base variations
  // Tables of owned tensors, empty when absent.
  Tableau<TenseurBB*> d_gijBB_t, d_gijBB_tdt;
  Tableau2<TenseurBB*> d2_gijBB_tdt;
  Tableau<TenseurHH*> d_gijHH_t, d_gijHH_tdt;
  Vecteur d_jacobien_t, d_jacobien_tdt;                     // size 0 when absent
  PtrTenseurBB gradVmoyBB_t, gradVmoyBB_tdt;               // non-symmetric
  PtrTenseurBB gradVBB_t, gradVBB_tdt;                     // non-symmetric
  Tableau<TenseurBB*> d_gradVmoyBB_t, d_gradVmoyBB_tdt;    // owned entries
  Tableau<TenseurBB*> d_gradVBB_t, d_gradVBB_tdt;          // owned entries

  // The records, pointed at the containers above.
  Impli ex_impli;
  Expli ex_expli;
  Expli_t_tdt ex_expli_tdt;
  gijHH_0_et_giH_0 ex_gijHH_0_et_giH_0;
  Dynamiq ex_Dynamiq;
  flambe_lin ex_flambe_lin;
  Umat_cont umat_cont;
  InfoImp ex_InfoImp;
  InfoExp_t ex_InfoExp_t;
  InfoExp_tdt ex_InfoExp_tdt;
  Info0_t_tdt ex_Info0_t_tdt;

  int posi_tab;                        // resume position of Existe and Existe_num

  // Gather of Noeuds_tdt_figes (never copied): the nodes' table data, their count and
  // their coordinates; the buffer keeps its size from one element to the next.
  Noeud* const* noeuds_figes = nullptr;
  int nb_figes = 0;
  Vecteur x_tdt_figes;

  // Storage management.
  void Allocation();                   // creates the containers of tab_var
  void Deallocation();                 // releases everything, empties the layout
  void Deallocation(Tableau<Enum_variable_metrique>& tab); // releases the listed containers
  void Copie_met(const Met_abstraite& source);            // deep copy of the containers
  void Init_conteneur_de_retour_methode();                 // points the records
  // Creates the container of one quantity with the current sizes.
  void Creation(Enum_variable_metrique val);
  // Releases the container of one quantity.
  void Liberation(Enum_variable_metrique val);
  // On a plain metric (not a derived kind) with three vectors in 3D and nodes of dimension
  // 3 at that time: the base, the covariant and contravariant metrics, the Jacobian and the
  // dual base at 0, t or t+dt (any other time: t+dt), or the point at t+dt, in one pass,
  // with the results and the operations of the elementary computations. False, nothing
  // written, in any other case.
  bool Metrique_3D(Enum_dure temps, const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud);
  bool Point_tdt_3D(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud);
  // Gathered coordinates at t+dt of the first n nodes of tab (node r from 0 at 3 r), null
  // unless a Noeuds_tdt_figes of this metric on that table is alive.
  const double* X_tdt_figes(const Tableau<Noeud*>& tab, int n) const
  {
    return (noeuds_figes != nullptr && n >= 1 && n <= nb_figes && tab.Taille() >= n && &tab(1) == noeuds_figes)
               ? x_tdt_figes.Pointeur_vect()
               : nullptr;
  }
  // Checks a coordinate table against the node count n.
  void Verif_tables(const Tableau<Coordonnee>& X, int n, const char* operation) const;
  // Stops unless the first node carries V1 (velocity gradient asked by a driver).
  void Verif_ddl_vitesse(const Tableau<Noeud*>& tabnoeud, const char* ligne) const;
  // Current time and current increment of the run (0 before the time data exist).
  static double TempsCourant();
  static double IncrementCourant();
  // Factor 1/t (a) when above trespetit, else 0.
  static double Inverse_temps(double t);
  // Factor of the mean velocity at t, chosen on the first node.
  static double Coef_moyen_t(const Tableau<Noeud*>& tabnoeud);
};

#endif
