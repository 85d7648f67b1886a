#ifndef PTINTEGMECAINTERNE_H
#define PTINTEGMECAINTERNE_H

// Mechanical state of one integration point of an element: strains, strain rate and
// increment, stress at t and t+dt, equivalent strains and stresses, optional invariants,
// equivalent moduli, the volume attached to the point, its positions at 0, t and t+dt,
// its identity (mesh, element, point numbers) and two CPU-time counters.
//
// The five tensors share one tensor dimension (1, 2 or 3), fixed at construction and
// independent of the space dimension of the positions; a default-built point has no
// tensors and is only a placeholder until it is assigned. Either all five tensors are
// present or none is. A point built with a dimension holds zero tensors: they are only
// allocated at the first access that needs them (every access goes through this class),
// so that a mesh of elements never computed costs no tensor memory. The point owns its
// tensors and invariant vectors; a copy duplicates them. Accessors return references
// into the point, valid until the point is assigned from a placeholder (or, for an
// invariant vector, until its status is lowered) or destroyed; once the tensors exist
// they allocate nothing.

#include <cstring>
#include <iosfwd>

#include "containers/PtrCopie.h"
#include "containers/Tableau.h"
#include "frame/Temps_CPU_KVpp.h"
#include "geometry/Coordonnee.h"

class TenseurBB;
class TenseurHB;
class TenseurHH;
class Vecteur;
class LesPtIntegMecaInterne;

// Copy policies of the owned tensors: a duplicate of the source's own class, and a copy
// into the held tensor only when it is of the same class code (else it is re-created).
struct CopieTenseurBB
{
  static TenseurBB* Nouveau(const TenseurBB& s);
  static bool Dans(TenseurBB& c, const TenseurBB& s);
};
struct CopieTenseurHH
{
  static TenseurHH* Nouveau(const TenseurHH& s);
  static bool Dans(TenseurHH& c, const TenseurHH& s);
};

class PtIntegMecaInterne
{
 public:
  // Placeholder point: no tensors, moduli and volume -1, zero equivalents, zero positions
  // of the space dimension, numbers 0, no invariants.
  PtIntegMecaInterne();
  // The same with the five tensors, zero, of dimension dimtens (1, 2 or 3, else stop).
  explicit PtIntegMecaInterne(int dimtens);
  // Copies every field; tensors and invariant vectors are duplicated.
  PtIntegMecaInterne(const PtIntegMecaInterne& pt);
  // Copies every field: a tensor or vector present on both sides is copied into (the
  // target's object stays, so pointers to it stay valid) unless their kinds differ,
  // then it is duplicated; one absent from the source is deleted.
  PtIntegMecaInterne& operator=(const PtIntegMecaInterne& pt);
  ~PtIntegMecaInterne();

  // ---------------------------------------------------------------- tensors
  // Each needs the tensors (a point built without a dimension stops the run).
  // Strain at t+dt, covariant.
  TenseurBB& EpsBB();
  const TenseurBB& EpsBB_const() const;
  // Strain rate, covariant.
  TenseurBB& DepsBB();
  const TenseurBB& DepsBB_const() const;
  // Strain increment between t and t+dt, covariant.
  TenseurBB& DeltaEpsBB();
  const TenseurBB& DeltaEpsBB_const() const;
  // Cauchy stress at t+dt, contravariant.
  TenseurHH& SigHH();
  const TenseurHH& SigHH_const() const;
  // Stress at t (last committed state).
  TenseurHH& SigHH_t();
  const TenseurHH& SigHH_t_const() const;

  // ---------------------------------------------------------------- scalars
  // Equivalent bulk modulus of the law at this point (-1: not computed).
  double& ModuleCompressibilite() { return module_compressibilite; }
  const double& ModuleCompressibilite_const() const { return module_compressibilite; }
  // Equivalent shear modulus (-1: not computed).
  double& ModuleCisaillement() { return module_cisaillement; }
  const double& ModuleCisaillement() const { return module_cisaillement; }
  // Volume attached to the point: weight times Jacobian at t+dt (-1: not computed).
  double& Volume_pti() { return volume_pti; }
  const double& Volume_pti_const() const { return volume_pti; }
  // The strain rate across the plane of a plane-stress point whose law solves the strain
  // there (the rate of that strain over the step, in the element's measure); 0 elsewhere.
  // Not kept by a restart.
  double& Deps33() { return deps33; }
  double Deps33_const() const { return deps33; }
  // Equivalent strains at t and t+dt: (1) equivalent strain, (2) dual Mises strain,
  // (3) largest dual Mises strain reached, (4) increment of the equivalent strain.
  Tableau<double>& Deformation_equi_t() { return def_equi_t; }
  const Tableau<double>& Deformation_equi_t_const() const { return def_equi_t; }
  Tableau<double>& Deformation_equi() { return def_equi; }
  const Tableau<double>& Deformation_equi_const() const { return def_equi; }
  // Equivalent stresses at t and t+dt: (1) Mises, (2) Tresca. Those left to form by
  // Sig_equi_depuis are formed at the first access.
  const Tableau<double>& Sig_equi_t_const() const
  {
    if (mixte_t.a_former) Forme_sig_equi(mixte_t, sig_equi_t);
    return sig_equi_t;
  }
  Tableau<double>& Sig_equi()
  {
    if (mixte.a_former) Forme_sig_equi(mixte, sig_equi);
    return sig_equi;
  }
  const Tableau<double>& Sig_equi_const() const
  {
    if (mixte.a_former) Forme_sig_equi(mixte, sig_equi);
    return sig_equi;
  }
  // Equivalent stresses at t+dt from the mixed stress sigma^i_j of dimension 1, 2 or 3
  // (another stops the run), s33 across the plane of a plane tensor:
  // at once in dimensions 1 and 2; in dimension 3 the tensor is
  // kept and its eigenvalues are only computed when the stresses are read.
  void Sig_equi_depuis(const TenseurHB& sigHB, double s33 = 0.);
  // The same from the 3D stress sigma^ij and metric g_ij in symmetric storage: their mixed
  // product too is only formed when the stresses are read.
  void Sig_equi_depuis(const TenseurHH& sigHH, const TenseurBB& gijBB);
  // The same from their six stored components (11 22 33 12 23 13).
  void Sig_equi_depuis_sym3(const double* sigHH, const double* gijBB)
  {
    std::memcpy(mixte.v, sigHH, 6 * sizeof(double));
    std::memcpy(mixte.v + 6, gijBB, 6 * sizeof(double));
    mixte.a_former = mixte.produit = true;
  }

  // ---------------------------------------------------------------- positions, identity
  // Positions of the point at 0, t and t+dt (space dimension).
  Coordonnee& M_0() { return m_0; }
  const Coordonnee& M_0() const { return m_0; }
  Coordonnee& M_t() { return m_t; }
  const Coordonnee& M_t() const { return m_t; }
  Coordonnee& M_tdt() { return m_tdt; }
  const Coordonnee& M_tdt() const { return m_tdt; }
  // Mesh, element and point numbers (the point from 1).
  int Nb_mail() const { return nb_mail; }
  void Change_Nb_mail(int n) { nb_mail = n; }
  int Nb_ele() const { return nb_ele; }
  void Change_Nb_ele(int n) { nb_ele = n; }
  int Nb_pti() const { return nb_pti; }
  void Change_Nb_pti(int n) { nb_pti = n; }

  // ---------------------------------------------------------------- invariants
  // Invariants of the strain, the strain rate and the stress (trace, II, determinant of
  // the mixed form, as far as the dimension goes). A vector exists only while it is asked
  // for: its presence is the switch; each accessor needs its vector (else stop).
  Vecteur& EpsInvar();
  const Vecteur& EpsInvar_const() const;
  Vecteur& DepsInvar();
  Vecteur& SigInvar();
  const Vecteur& SigInvar_const() const;
  // true: creates the vector, zero, of size |dimension of the strain tensor|, unless it
  // exists (then unchanged); false: deletes it when present. Needs the strain tensor.
  void Change_statut_Invariants_deformation(bool actif);
  void Change_statut_Invariants_vitesseDeformation(bool actif);
  void Change_statut_Invariants_contrainte(bool actif);
  // Whether the vector exists.
  bool Statut_Invariants_deformation() const { return static_cast<bool>(epsInvar); }
  bool Statut_Invariants_vitesseDeformation() const { return static_cast<bool>(depsInvar); }
  bool Statut_Invariants_contrainte() const { return static_cast<bool>(sigInvar); }

  // ---------------------------------------------------------------- timers
  // CPU time spent in the metric computations and in the law at this point.
  Temps_CPU_KVpp& TpsMetrique() { return tpsMetrique; }
  const Temps_CPU_KVpp& TpsMetrique_const() const { return tpsMetrique; }
  Temps_CPU_KVpp& Tps_cpu_loi_comp() { return tps_cpu_loi_comp; }
  const Temps_CPU_KVpp& Tps_cpu_loi_comp_const() const { return tps_cpu_loi_comp; }

  // ---------------------------------------------------------------- t <-> t+dt
  // Commit: stress, equivalent strains and stresses and position at t take the values
  // at t+dt. A point without tensors commits its arrays and position only. The stress is
  // copied by tensor assignment, which frees the HH temporaries.
  void TdtversT();
  // Roll back: the same four copies from t to t+dt.
  void TversTdt();

  // ---------------------------------------------------------------- other dimensions
  // Sets this point (tensor dimension 3, 2, 3, 1) from pt (dimension 2, 3, 1, 3): the
  // common tensor components and invariants, every other field as is. plusZero zeroes the
  // components of this point that pt does not have. Mismatched dimensions stop the run.
  void Affectation_2D_a_3D(const PtIntegMecaInterne& pt, bool plusZero);
  void Affectation_3D_a_2D(const PtIntegMecaInterne& pt);
  void Affectation_1D_a_3D(const PtIntegMecaInterne& pt, bool plusZero);
  void Affectation_3D_a_1D(const PtIntegMecaInterne& pt);

  // ---------------------------------------------------------------- text forms
  // Restart record (the case is ignored: both cases are the same record). The point must
  // hold its tensors, read in place; the stress, arrays and position read at t+dt are also
  // the values at t; M_0 is not part of the record. An invariant vector whose size is not
  // |dimension of the strain tensor| stops the run.
  void Lecture_base_info(std::istream& ent, int cas);
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  // Prints " mail: " m ", ele= " e ", pti=" p " " on standard output.
  void Signature() const;

  // Full text form; the reader needs a point that holds its tensors.
  friend std::ostream& operator<<(std::ostream& sort, const PtIntegMecaInterne& pt);
  friend std::istream& operator>>(std::istream& ent, PtIntegMecaInterne& pt);

 private:
  friend class LesPtIntegMecaInterne;  // links its pointer tables to the stresses

  // What a point's computation reads or writes comes first, so that it shares as few cache
  // lines as it can; the deferred state at t, the positions at 0 and t and the numbers follow.
  // The tensors, owned; absent (all five) while not yet needed or on a placeholder.
  mutable PtrCopie<TenseurBB, CopieTenseurBB> epsBB;       // strain at t+dt
  mutable PtrCopie<TenseurBB, CopieTenseurBB> depsBB;      // strain rate
  mutable PtrCopie<TenseurBB, CopieTenseurBB> deltaEpsBB;  // strain increment
  mutable PtrCopie<TenseurHH, CopieTenseurHH> sigHH;       // stress at t+dt
  mutable PtrCopie<TenseurHH, CopieTenseurHH> sigHH_t;     // stress at t
  int dimtens = 0;                                         // their dimension; 0: placeholder
  double module_compressibilite;                   // equivalent bulk modulus
  double module_cisaillement;                      // equivalent shear modulus
  double volume_pti;                               // volume attached to the point
  double deps33 = 0.;                              // strain rate across the plane
  PtrCopie<Vecteur> epsInvar;                      // strain invariants; owned, optional
  PtrCopie<Vecteur> depsInvar;                     // strain-rate invariants; owned, optional
  PtrCopie<Vecteur> sigInvar;                      // stress invariants; owned, optional
  Temps_CPU_KVpp tpsMetrique;                      // CPU time of the metric
  Temps_CPU_KVpp tps_cpu_loi_comp;                 // CPU time of the law
  Tableau<double> def_equi_t;                      // equivalent strains at t (4)
  Tableau<double> def_equi;                        // equivalent strains at t+dt (4)
  Coordonnee m_tdt;                                // position at t+dt
  // A 3D mixed stress whose equivalent stresses are still to be formed, or the stress and
  // metric it is the product of; one storage serves both, as only one of them is held.
  struct MixteDiffere
  {
    // produit: the stored components of sigma^ij at 0 and those of g_ij at 6; otherwise the
    // mixed components, (i,j) at 3 (i-1) + (j-1)
    double v[12] = {};
    bool a_former = false;   // true: the equivalent stresses are still to be formed
    bool produit = false;    // true: v holds the stress and the metric, their product to form
  };
  mutable MixteDiffere mixte;                      // the one of sig_equi
  mutable Tableau<double> sig_equi;                // equivalent stresses at t+dt (2)
  mutable Tableau<double> sig_equi_t;              // equivalent stresses at t (2)
  mutable MixteDiffere mixte_t;                    // the one of sig_equi_t
  Coordonnee m_0, m_t;                             // positions at 0 and t
  // the two moduli and the volume of the last evaluation at the commit, which a roll back
  // gives back (read after it by the penalty of a contact made then)
  double module_compressibilite_t = -1., module_cisaillement_t = -1., volume_pti_t = -1.;
  int nb_mail, nb_ele, nb_pti;                     // identity of the point

  // Cold paths: a missing tensor or invariant vector stops the run.
  [[noreturn]] static void TenseurAbsent(const char* acces);
  [[noreturn]] static void InvariantAbsent(const char* acces);
  // Creates the five zero tensors of dimension dimtens (a placeholder stops the run,
  // naming the accessor).
  void CreeTenseurs(const char* acces) const;
  // The tensors when they are due and not created yet; nothing on a placeholder.
  void Tenseurs() const
  {
    if (!epsBB && dimtens > 0) CreeTenseurs("Tenseurs");
  }
  // The checks shared by the four transfers (dimensions of this and of pt).
  void VerifTransfert(const PtIntegMecaInterne& pt, int dim_this, int dim_pt, const char* fonction) const;
  // Tensors, arrays, moduli, volume, positions, numbers and timers from pt, the tensors
  // by their transfer between dimensions.
  void TransfertCommun(const PtIntegMecaInterne& pt, bool plusZero);
  // Size of an invariant vector: |dimension of the strain tensor|.
  int TailleInvariants(const char* fonction) const;
  // Forms the equivalent stresses of m into sig, m then done.
  static void Forme_sig_equi(MixteDiffere& m, Tableau<double>& sig);
  // Forms those still to form, at t and t+dt.
  void Sig_equi_formes() const;
};

// ------------------------------------------------------------------ inline bodies

inline TenseurBB& PtIntegMecaInterne::EpsBB()
{
  if (!epsBB) CreeTenseurs("EpsBB");
  return *epsBB;
}
inline const TenseurBB& PtIntegMecaInterne::EpsBB_const() const
{
  if (!epsBB) CreeTenseurs("EpsBB_const");
  return *epsBB;
}
inline TenseurBB& PtIntegMecaInterne::DepsBB()
{
  if (!depsBB) CreeTenseurs("DepsBB");
  return *depsBB;
}
inline const TenseurBB& PtIntegMecaInterne::DepsBB_const() const
{
  if (!depsBB) CreeTenseurs("DepsBB_const");
  return *depsBB;
}
inline TenseurBB& PtIntegMecaInterne::DeltaEpsBB()
{
  if (!deltaEpsBB) CreeTenseurs("DeltaEpsBB");
  return *deltaEpsBB;
}
inline const TenseurBB& PtIntegMecaInterne::DeltaEpsBB_const() const
{
  if (!deltaEpsBB) CreeTenseurs("DeltaEpsBB_const");
  return *deltaEpsBB;
}
inline TenseurHH& PtIntegMecaInterne::SigHH()
{
  if (!sigHH) CreeTenseurs("SigHH");
  return *sigHH;
}
inline const TenseurHH& PtIntegMecaInterne::SigHH_const() const
{
  if (!sigHH) CreeTenseurs("SigHH_const");
  return *sigHH;
}
inline TenseurHH& PtIntegMecaInterne::SigHH_t()
{
  if (!sigHH_t) CreeTenseurs("SigHH_t");
  return *sigHH_t;
}
inline const TenseurHH& PtIntegMecaInterne::SigHH_t_const() const
{
  if (!sigHH_t) CreeTenseurs("SigHH_t_const");
  return *sigHH_t;
}
inline Vecteur& PtIntegMecaInterne::EpsInvar()
{
  if (!epsInvar) InvariantAbsent("EpsInvar");
  return *epsInvar;
}
inline const Vecteur& PtIntegMecaInterne::EpsInvar_const() const
{
  if (!epsInvar) InvariantAbsent("EpsInvar_const");
  return *epsInvar;
}
inline Vecteur& PtIntegMecaInterne::DepsInvar()
{
  if (!depsInvar) InvariantAbsent("DepsInvar");
  return *depsInvar;
}
inline Vecteur& PtIntegMecaInterne::SigInvar()
{
  if (!sigInvar) InvariantAbsent("SigInvar");
  return *sigInvar;
}
inline const Vecteur& PtIntegMecaInterne::SigInvar_const() const
{
  if (!sigInvar) InvariantAbsent("SigInvar_const");
  return *sigInvar;
}

#endif
