#ifndef DEFORMATION_H
#define DEFORMATION_H

// Strain of an element at its integration points, from a shared metric: Almansi,
// logarithmic or cumulated measure, with the spectral tools, changes of base, thermal
// split and objective spins that go with it.
//
// The element binds its node table and the shape tables of its kind, selects a point
// (ChangeNumInteg) and attaches the point's saved data (Mise_a_jour_data_specif) before
// each driver call. The driver computes the metric at the point, the strain, its
// increment, rate and variations, the four equivalent strains, and keeps the point's
// saved metric up to date.
//
// The spectral work data (eigenvalues, projections and their variations) live in tables
// shared by all strain objects: they are scratch, valid until the next spectral
// computation of any strain object.

#include <iosfwd>
#include <memory>

#include "containers/Tableau.h"
#include "enums/EnumTypeViteRotat.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_dure.h"
#include "enums/Enum_type_deformation.h"
#include "enums/Enum_type_stocke_deformation.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "kinematics/Met_abstraite.h"

class CoordonneeB;
class Mat_pleine;
class Noeud;
class TenseurBB;
class TenseurBH;
class TenseurHH;
class TypeQuelconque;
class Vecteur;
template <class T> class List_io;
template <class T> class Tableau2;

class Deformation
{
 public:
  // Owned tensor of a stored record: assigned in place (same dimension required).
  using PtrTenseurBB = PtrCopie<TenseurBB, CopieTenseurNevez<TenseurBB, false>>;
  using PtrTenseurHH = PtrCopie<TenseurHH, CopieTenseurNevez<TenseurHH, false>>;

  // One stored metric, in fixed-size storage inside the object but for the blocks below:
  // the natural and dual bases (nbvec vectors of dim components), the covariant and
  // contravariant metrics (symmetric, of dimension nbvec), the mean and instantaneous
  // velocity gradients (non-symmetric, of dimension nbvec) and the Jacobian. The tensors
  // keep the storage of the tensor classes (StockageTenseur), so that they go to and from
  // the metric's tensors as blocks. An empty record (nbvec 0) holds nothing. The velocity
  // gradients, which only some calculations use, live in a heap block made when a non-zero
  // value first arrives; until then they read as zero. Likewise the contravariant metric
  // and the dual base of a 3D record: when they are, bit for bit, the ones its covariant
  // metric and natural base give (the inverse by cofactors and g^a = g^ab g_b, the
  // metric's own arithmetic), they are formed again when read and take no storage; any
  // others are kept in a block of their own.
  class Stmet
  {
   public:
    static constexpr int nb_duales = 15;   // g^ij (6) then the dual base (9)
    Stmet() = default;                 // empty
    Stmet(int dim, int nbvec);         // zero bases and tensors of these sizes
    // Copies are value copies; an empty source empties the target.
    Stmet(const Stmet& a);
    Stmet& operator=(const Stmet& a);
    Stmet(Stmet&& a) noexcept;
    Stmet& operator=(Stmet&& a) noexcept;
    ~Stmet();
    void Affiche() const;              // on standard output
    bool Vide() const { return nbvec == 0; }
    int Dimension() const { return dim; }      // components of the base vectors
    int NbVecteur() const { return nbvec; }    // base vectors, order of the tensors
    // Components (1-based): vector a of a base, (a, b) of a tensor; stops on an empty
    // record or an index out of range.
    double GiB(int a, int i) const;
    double GiH(int a, int i) const;
    double GijBB(int a, int b) const;
    double GijHH(int a, int b) const;
    double GradVmoyBB(int a, int b) const;
    double GradVBB(int a, int b) const;
    double Jacobien() const { return jacobien; }
    // Values taken from the metric's objects (sizes checked; a tensor of another storage
    // is converted as an assignment would).
    void Prend_bases(const BaseB& gB, const BaseH& gH);
    void Prend_metriques(const TenseurBB& gBB, const TenseurHH& gHH);
    // Both at once for three vectors in 3D and tensors of the storage of the record; false,
    // nothing taken, for other sizes.
    bool Prend_bases_et_metriques_3D(const BaseB& gB, const BaseH& gH, const TenseurBB& gBB,
                                     const TenseurHH& gHH);
    void Prend_gradVmoy(const TenseurBB& g);
    void Prend_gradV(const TenseurBB& g);
    void Prend_jacobien(double J) { jacobien = J; }
    // Raw storage, read by the metric's write-back: vector a (from 0) of a base at 3 a.
    const double* BaseB_stockee() const { return gB; }
    const double* GijBB_stocke() const { return gBB; }
    // g^ij at 0 and the dual base (vector a at 6 + 3 a): the kept block, or t filled with
    // them; valid while the record and t are unchanged.
    const double* Duales_stockees(double (&t)[nb_duales]) const;
    // Whether they are formed when read (for tests).
    bool Duales_formees() const { return etat_duales != DUALES_GARDEES; }
    const double* GradVmoyBB_stocke() const { return gradients ? gradients.get() : zeros; }
    const double* GradVBB_stocke() const { return gradients ? gradients.get() + 9 : zeros; }
    // The restart text of the record (the text of the base and tensor classes).
    friend std::ostream& operator<<(std::ostream& s, const Stmet& m);
    friend std::istream& operator>>(std::istream& s, Stmet& m);

   private:
    void Verifie(int a, int b, int na, int nb, const char* quoi) const;
    // the sizes, the Jacobian and g_ij first: what a step that reads the record without
    // restoring it takes, in one or two cache lines
    short dim = 0, nbvec = 0;
    // where g^ij and the dual base are: zero, formed from g_ij and the natural base when
    // read, or kept in duales
    enum EtatDuales : unsigned char { DUALES_NULLES, DUALES_FORMEES, DUALES_GARDEES };
    EtatDuales etat_duales = DUALES_NULLES;
    double jacobien = 0.;
    double gBB[6] = {};                       // symmetric storage of dimension nbvec
    double gB[9] = {};                        // natural base, vector a at 3 a
    // g^ij (symmetric storage) at 0 and the dual base at 6, when kept: owned, from
    // RecyclageMemoire, made at the first that cannot be formed and kept until destruction
    double* duales = nullptr;
    double* Duales_gardees();                 // the block, made on first need
    // t from g_ij and the natural base as the 3D metric forms them; false when g_ij is singular
    static bool Forme_duales(const double* gB, const double* gBB, double (&t)[nb_duales]);
    // d (g^ij then the dual base, storage of the record) becomes the record's: formed when it
    // is what they give, else kept
    void Prend_duales(const double (&d)[nb_duales]);
    // The duales kept from now on (those read so far into the block).
    void Garde_duales();
    void Cree_gradients();                    // zero gradients, if not there yet
    // g into the gradients from debut (0 or 9)
    void Prend_gradient(const TenseurBB& g, int debut);
    static const double zeros[9];
    // gradVmoy at 0, gradV at 9, general storage of dimension nbvec; null while zero
    std::unique_ptr<double[]> gradients;
  };

  // Saved strain data of one integration point, owned by the element.
  class SaveDefResul
  {
   public:
    SaveDefResul();                                    // must not be used: stops
    explicit SaveDefResul(const Met_abstraite& met);  // sized from the metric
    SaveDefResul(const SaveDefResul& a);               // deep copy, of the general kind
    // Values of the metrics and rates; the kind of record is not copied.
    virtual SaveDefResul& operator=(const SaveDefResul& a);
    virtual ~SaveDefResul();
    const Stmet& Meti_00() const { return meti_00; }   // metric at 0
    const Stmet& Meti_t() const { return meti_t; }     // metric at t (committed)
    const Stmet& Meti_tdt() const { return meti_tdt; } // metric at t+dt
    const TenseurBB& D_BB_t() const { return *d_BB_t; }     // strain rate at t
    const TenseurBB& D_BB_tdt() const { return *d_BB_tdt; } // strain rate at t+dt
    Enum_type_stocke_deformation Type_stocke() const { return type_stocke; }  // kind of record
    virtual void Affiche() const;                      // on standard output
    virtual void Affiche(std::ostream& sort) const;    // stream forms of the metrics and rates
    // Restart record: cas 1 the state at 0 and t, cas 2 the metric and the strain rate at
    // t, other cases stop.
    virtual void Ecriture_base_info(std::ostream& sort, int cas) const;
    virtual void Lecture_base_info(std::istream& ent, int cas);
    virtual void TdtversT();           // commit t+dt into t
    virtual void TversTdt();           // roll t+dt back to t
    // Copies the metric's quantities at 0 and t; the rate at t becomes zero.
    virtual void MiseAJourGrandeurs_a_0(const Met_abstraite& met);
    // Copies the metric's quantities at t+dt and the strain rate.
    virtual void MiseAJourGrandeurs_a_tdt(const Met_abstraite& met, const TenseurBB& DepsBB);
    // The metric at t and the rate at t are those read from a restart record, until the
    // next commit or roll back: the step they start is computed from them, not from the
    // nodes.
    bool Metrique_t_de_reprise() const { return meti_t_de_reprise; }
   private:
    Stmet meti_00, meti_t, meti_tdt;   // stored metrics
    PtrTenseurBB d_BB_t;               // strain rate at t (owned)
    PtrTenseurBB d_BB_tdt;             // strain rate at t+dt (owned)
    bool meti_t_de_reprise = false;
   protected:
    // SAVEDEFRESUL_GENERAL here; a derived record of another kind sets its own.
    Enum_type_stocke_deformation type_stocke = SAVEDEFRESUL_GENERAL;
  };

  // The six ordered pairs of distinct indices of dimension 3: (ii(k), jj(k)) is (1,2),
  // (2,1), (1,3), (3,1), (2,3), (3,2) for k = 1..6.
  struct UtilIndexDeformation
  {
    UtilIndexDeformation();
    Tableau<int> ii, jj;
  };
  static const UtilIndexDeformation& ccdex();   // built on first use

  // Binds the metric (not owned, must outlive this object), the element's node table and
  // the shape tables of its kind (not owned, read at each call), with the strain measure.
  Deformation(Met_abstraite& met, Tableau<Noeud*>& tabnoeud, const Tableau<Mat_pleine>& tabDphi,
              const Tableau<Vecteur>& tabPhi, Enum_type_deformation type);
  // Must not be used: stops.
  Deformation();
  // Same metric, node table and shape tables as a (shared, not owned), same measure,
  // point and eigen work data: the pool tables are shared, the mixed work tensor B_BH is
  // a copy of a's owned by the new object. No saved data is attached.
  Deformation(const Deformation& a);
  Deformation(Deformation&&) = delete;
  // Takes a's bindings, measure, point, attached saved data and eigen work data (B_BH
  // copied, pool tables shared, with their sizing state); the previous point is kept.
  virtual Deformation& operator=(const Deformation& a);
  Deformation& operator=(Deformation&&) = delete;
  // Releases the temporaries; the last strain object of the process empties the pools.
  virtual ~Deformation();
  // A new copy of this object, of the same class, rebound to tab (which must have the
  // same size and outlive it); the caller owns it. Another size stops.
  virtual Deformation* Nevez_deformation(Tableau<Noeud*>& tab) const;
  // Rebinds a node table of the same size; another size stops.
  void PointeurTableauNoeud(Tableau<Noeud*>& tabnoeud);
  // Printed form: node count, current point, nodes and metric.
  virtual void Affiche() const;

  // ---- strain measure
  Enum_type_deformation Type_de_deformation() const { return type_deformation; }
  // Among 1, 3, 4, 5, 6 only; from measure 2 nothing changes; another code stops.
  virtual void Change_type_de_deformation(Enum_type_deformation type);

  // ---- walk over the integration points
  virtual void ChangeNumInteg(int ni);                   // selects the integration point
  int NumInteg() const { return numInteg; }              // current point
  virtual void PremierPtInteg() { numInteg_prec = numInteg; numInteg = 1; }
  virtual bool DernierPtInteg() { numInteg_prec = numInteg; return numInteg <= tabPhi->Taille(); }
  virtual void NevezPtInteg() { numInteg_prec = numInteg; numInteg++; }
  virtual void Retour_pti_precedant() { numInteg = numInteg_prec; }
  int Phi1_Taille() const { return tabPhi->Taille(); }  // number of integration points

  void Mise_a_jour_data_specif(SaveDefResul* s) { saveDefResul = s; } // not owned
  // A new saved record for one point, owned by the caller.
  virtual SaveDefResul* New_et_Initialise() const { return new SaveDefResul(*metrique); }
  // Writes the given saved data on the stream.
  virtual void AfficheDataSpecif(std::ostream& sort, const SaveDefResul* a) const;

  // ---- particular quantities offered for output: this class offers none, both leave
  // the list as it is (derived classes may add and fill their own).
  virtual void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const;
  virtual void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ) const;

  // ---- drivers
  // Implicit driver: strain of the measure, increment, rate, variations and the four
  // equivalent strains. def_equi_t and def_equi have 4 entries, d_epsBB one tensor per
  // degree of freedom. The record returned points into the metric and is valid until its
  // next computation.
  virtual const Met_abstraite::Impli& Cal_implicit(const Tableau<double>& def_equi_t, TenseurBB& epsBB,
                                           Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                           TenseurBB& DepsBB, TenseurBB& delta_epsBB,
                                           bool premier_calcul);

  // The implicit driver without the variations of the metric: d_epsBB is not written, the
  // metric's variation records keep their last values. To be called only when
  // Sans_variations_possible(nddl) holds, by a caller that forms the variations itself.
  const Met_abstraite::Impli& Cal_implicit_sans_variations(const Tableau<double>& def_equi_t, TenseurBB& epsBB,
                                                           Tableau<double>& def_equi, TenseurBB& DepsBB,
                                                           TenseurBB& delta_epsBB, bool premier_calcul);

  // Explicit drivers at t and at t+dt, same arguments (no variations are written).
  virtual const Met_abstraite::Expli& Cal_explicit_t(const Tableau<double>& def_equi_t, TenseurBB& epsBB,
                                             Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                             TenseurBB& DepsBB, TenseurBB& delta_epsBB,
                                             bool premier_calcul);
  virtual const Met_abstraite::Expli_t_tdt& Cal_explicit_tdt(const Tableau<double>& def_equi_t,
                                                     TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
                                                     Tableau<double>& def_equi, TenseurBB& DepsBB,
                                                     TenseurBB& delta_epsBB, bool premier_calcul);
  // Linear buckling: as the implicit driver, the saved data updated after the equivalents.
  virtual const Met_abstraite::Impli& Cal_flambe_lin(const Tableau<double>& def_equi_t, TenseurBB& epsBB,
                                             Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                             TenseurBB& DepsBB, TenseurBB& delta_epsBB,
                                             bool premier_calcul);
  // While set, the two explicit drivers above neither compute the variations of the metric
  // nor write d_epsBB: the caller forms sigma : d_eps from the shape derivatives itself.
  // To be set only when Sans_variations_possible(nddl) holds.
  void Explicite_sans_variations(bool oui) { expli_sans_variations = oui; }
  // Whether the explicit drivers can leave out the variations for an element of nddl
  // unknowns: Almansi strain, this class and a metric of the base class with as many
  // vectors as the space has dimensions (2 or 3), whose variation for the unknown
  // dim (r - 1) + i is dphi(a, r) e_i.
  bool Sans_variations_possible(int nddl) const;
  // How the metric varies with the nddl unknowns of the element, for an implicit caller that
  // forms the variations itself (Cal_implicit_sans_variations): Almansi's strain, this class,
  // and dg_a for the unknown i of node r is
  // - solide, plan, membrane: dphi(a, r) e_i, a metric of the base class with 3 vectors of
  //   dimension 3, 2 of dimension 2, 2 of dimension 3;
  // - axisymetrique: the axisymmetric surface metric (two unknowns per node), dphi(a, r) e_i
  //   for a = 1, 2 and, for g_3, 2 Pi phi_r e_3 when i = 1 (none when i = 2);
  // aucune otherwise.
  enum class Disposition { aucune, solide, plan, membrane, axisymetrique };
  Disposition Disposition_variations(int nddl) const;
  // Dimension of the vectors of the shared metric's base (0 without a metric).
  int Dim_base_metrique() const { return metrique != nullptr ? metrique->Dim_base() : 0; }
  // While set, the explicit Almansi driver at t+dt restores of the point's saved metric at 0
  // and t only the Jacobian at 0, reading g_ij at 0 and t from the record itself; the rest
  // is restored by Complete_metrique_0_t(). To be set only for a law whose explicit stress
  // reads nothing else of the metric at 0 and t.
  void Explicite_restauration_reduite(bool oui) { expli_restauration_reduite = oui; }
  // Restores the rest of the current point's metric at 0 and t after a reduced restore;
  // nothing otherwise.
  void Complete_metrique_0_t()
  {
    if (metrique_0_t_partielle) Recup_0_t_sauvegarde();
  }
  // Shape derivatives of the current point.
  const Mat_pleine& Dphi_courant() const;
  // Shape functions of the current point.
  const Vecteur& Phi_courant() const;

  // The metric at t+dt of the current point with the variations of its base and Jacobian
  // alone, on a plain deformation and metric of fewer than three vectors; null otherwise
  // (Cal_implicit then gives them).
  const Met_abstraite::Impli* Cal_jacobien_tdt();
  // The base at t of the current point alone, on a plain deformation and metric in 3D;
  // null otherwise (Cal_explicit_t then gives it).
  const BaseB* Base_t_3D();
  // Metric only, at the current point; no strain, no saved data.
  virtual const Met_abstraite::Expli& Cal_explicit_t(bool premier_calcul);
  virtual const Met_abstraite::Expli_t_tdt& Cal_explicit_tdt(bool premier_calcul);
  virtual const Met_abstraite::Impli& Cal_implicit(bool premier_calcul, bool avec_D);
  virtual const Met_abstraite::Dynamiq& Cal_matMass();
  // Second variation of the strain with pairs of degrees of freedom (lower triangle
  // computed, then mirrored).
  void Cal_var_def_virtuelle(bool avec_var_giB, Tableau2<TenseurBB*>& d2_epsBB);
  // Strain of the measure at t or t+dt from the metric's last information records.
  virtual void Cal_deformation(Enum_dure temps, TenseurBB& epsBB);
  void Cal_Almansi_auTemps(Enum_dure temps, TenseurBB& epsBB);
  void Cal_logarithmique_auTemps(Enum_dure temps, TenseurBB& epsBB);

  // Equivalent value sqrt((2/3)(A.g && A.g - tr(A.g)^2/3)); a negative q from round-off
  // gives 0.
  static double Equivalent(const TenseurBB& A, const TenseurHH& gijHH);

  // ---- interpolated data, position and kinematics of the current point (metric results,
  // valid until the metric's next computation)
  virtual double DonneeInterpoleeScalaire(Enum_ddl enu, Enum_dure temps) const;
  virtual Tableau<double>& DerDonneeInterpoleeScalaire(Tableau<double>& tab, Enum_ddl enu, Enum_dure temps) const;
  virtual CoordonneeB& GradDonneeInterpoleeScalaire(CoordonneeB& grad, Enum_ddl enu, Enum_dure temps) const;
  virtual Tableau<CoordonneeB>& DerGradDonneeInterpoleeScalaire(Tableau<CoordonneeB>& tab, Enum_ddl enu) const;
  virtual Tableau2<CoordonneeB>* Der2GradDonneeInterpoleeScalaire(Tableau2<CoordonneeB>* tab, Enum_ddl enu) const;
  virtual const Coordonnee& Position_0();
  virtual const Coordonnee& Position_t();
  virtual const Coordonnee& Position_tdt();
  virtual const Tableau<Coordonnee>& Der_Pos_t();
  virtual const Tableau<Coordonnee>& Der_Posi_tdt();
  // Velocity and acceleration of the current point, of node i of the table, or of a node.
  virtual const Coordonnee& VitesseM_0();
  virtual const Coordonnee& VitesseM_0(int i);
  virtual const Coordonnee& VitesseM_0(const Noeud* noe);
  virtual const Coordonnee& VitesseM_t();
  virtual const Coordonnee& VitesseM_t(int i);
  virtual const Coordonnee& VitesseM_t(const Noeud* noe);
  virtual const Coordonnee& VitesseM_tdt();
  virtual const Coordonnee& VitesseM_tdt(int i);
  virtual const Coordonnee& VitesseM_tdt(const Noeud* noe);
  // ddl_vitesse: set true when the nodal velocities were used, false for the mean velocity.
  virtual const Tableau<Coordonnee>& Der_VitesseM_t(bool& ddl_vitesse);
  virtual const Tableau<Coordonnee>& Der_VitesseM_t(bool& ddl_vitesse, int i);
  virtual const Tableau<Coordonnee>& Der_VitesseM_t(bool& ddl_vitesse, const Noeud* noe);
  virtual const Tableau<Coordonnee>& Der_VitesseM_tdt(bool& ddl_vitesse);
  virtual const Tableau<Coordonnee>& Der_VitesseM_tdt(bool& ddl_vitesse, int i);
  virtual const Tableau<Coordonnee>& Der_VitesseM_tdt(bool& ddl_vitesse, const Noeud* noe);
  virtual const Coordonnee& AccelerationM_0();
  virtual const Coordonnee& AccelerationM_0(int i);
  virtual const Coordonnee& AccelerationM_0(const Noeud* noe);
  virtual const Coordonnee& AccelerationM_t();
  virtual const Coordonnee& AccelerationM_t(int i);
  virtual const Coordonnee& AccelerationM_t(const Noeud* noe);
  virtual const Coordonnee& AccelerationM_tdt();
  virtual const Coordonnee& AccelerationM_tdt(int i);
  virtual const Coordonnee& AccelerationM_tdt(const Noeud* noe);
  // Jacobian at 0 of the current point.
  double JacobienInitial();

  // ---- base records of the current point, copies of the metric's records; the forms with
  // matrices fill them by BasePassage (absolue: global axes, else the local frame)
  virtual Met_abstraite::InfoImp RemontImp(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin);
  virtual Met_abstraite::InfoImp RemontImp();
  virtual Met_abstraite::InfoExp_t RemontExp_t(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin);
  virtual Met_abstraite::InfoExp_t RemontExp_t();
  virtual Met_abstraite::InfoExp_tdt RemontExp_tdt(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin);
  virtual Met_abstraite::InfoExp_tdt RemontExp_tdt();
  virtual Met_abstraite::Info0_t_tdt Remont0_t_tdt(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aa_t, Mat_pleine& Aa_tdt);
  virtual Met_abstraite::Info0_t_tdt Remont0_t_tdt();
  // The same from the metric's last results, nothing recomputed.
  virtual Met_abstraite::InfoImp RemontImpSansCalMet(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin);
  virtual Met_abstraite::InfoExp_t RemontExp_tSansCalMet(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin);
  virtual Met_abstraite::InfoExp_tdt RemontExp_tdtSansCalMet(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin);
  virtual Met_abstraite::Info0_t_tdt Remont0_t_tdtSansCalMet(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aa_t,
                                                             Mat_pleine& Aa_tdt);
  virtual Met_abstraite::Umat_cont Remont_et_metrique_0_t_tdtSansCalMet(bool absolue, Mat_pleine& Aa0,
                                                                        Mat_pleine& Aa_t, Mat_pleine& Aa_tdt);
  virtual Met_abstraite::Umat_cont Remont_et_metrique_0_t_tdtSansCalMet();

  // ---- cumulated measures (4, 5, 6): only the metric at 0 and t is restored, the strain
  // tensors keep what the caller passed.
  const Met_abstraite::Impli& Cal_implicit_def_cumule(bool gradV_instantane, TenseurBB& epsBB,
                                                      Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
                                                      TenseurBB& delta_epsBB, bool premier_calcul,
                                                      const Met_abstraite::Impli& ex);
  // Not available: stops.
  void Cal_def_cumule_auTemps(Enum_dure temps, TenseurBB& epsBB);

  // ---- logarithmic strain
  // eps_ij = L_i^k g_kj with L = sum ln(sqrt(lambda_a)) P_a the logarithm of
  // B = g_ij(tau) g^jk(0); with variation, d_epsBB(r) from d_gijBB(r). The size of
  // d_epsBB is the number of degrees of freedom. A non-positive eigenvalue stops.
  // The work data receive B, its eigenvalues and projections (grouped as by
  // Val_et_projection_prop_tenseur) and, with variation, their variations.
  // Here the change B - I is formed as g_ij g^jk(0) - delta in twice the working precision:
  // exact for the metrics given, at any size of strain.
  void Cal_Logarithmique(const TenseurHH& gijHH_0, const TenseurBB& gijBB,
                         const Tableau<TenseurBB*>& d_gijBB, TenseurBB& epsBB,
                         Tableau<TenseurBB*>& d_epsBB, bool variation);
  // The same from the covariant metric at 0 as well: B - I = (g_ij - g_ij(0)) g^jk(0), the
  // form of the Almansi strain, exact whatever the round-off of the inverse metric. The
  // drivers use this one.
  void Cal_Logarithmique(const TenseurBB& gijBB_0, const TenseurHH& gijHH_0, const TenseurBB& gijBB,
                         const Tableau<TenseurBB*>& d_gijBB, TenseurBB& epsBB,
                         Tableau<TenseurBB*>& d_epsBB, bool variation);
  // Logarithmic strain at t+dt with variations; increment and rate from the metric change.
  const Met_abstraite::Impli& Cal_implicit_Logarithmique(bool gradV_instantane, TenseurBB& epsBB,
                                                         Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
                                                         TenseurBB& delta_epsBB, bool premier_calcul,
                                                         const Met_abstraite::Impli& ex);
  // Logarithmic strain at t (updates the saved data) and at t+dt, without variations.
  const Met_abstraite::Expli& Cal_explicit_Logarithmique(bool gradV_instantane, TenseurBB& epsBB,
                                                         Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
                                                         TenseurBB& delta_epsBB, bool premier_calcul,
                                                         const Met_abstraite::Expli& ex);
  const Met_abstraite::Expli_t_tdt& Cal_explicit_logarithmique_tdt(
      bool gradV_instantane, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
      TenseurBB& delta_epsBB, bool premier_calcul, const Met_abstraite::Expli_t_tdt& ex);

  // ---- eigenvalues and eigen-projections of a mixed tensor
  // Sizes the work data (B_BH, valPropre, projection_BH, and with variation the tables of
  // variations for nbddl degrees of freedom); the first sizes stay.
  void DimensionementVarLog(int dim, bool variation, int nbddl);
  // Eigenvalues of A in decreasing order, the projections on the distinct ones and, with
  // variation, their variations from dA. cas: 1 distinct (or dimension 1), 0 all equal,
  // 2 the first two equal, 3 the last two equal (projection 1 of lambda_1, 2 of the other).
  void Val_et_projection_prop_tenseur(const TenseurBH& A, const Tableau<TenseurBH*>& dA,
                                      Coordonnee& valPropre, Tableau<TenseurBH*>& proj,
                                      bool variation, Tableau<Coordonnee>& d_valPropre,
                                      Tableau<Tableau<TenseurBH*> >& d_proj, int& cas);
  // Pool look-ups: a table of the asked shape, courant when it fits, else the first fitting
  // table of the pool that this object does not already hold in another role, else a new
  // one added to the pool. The tables and their tensors belong to the pools.
  Tableau<TenseurBH*>* ExisteTabTenseur_BH_tr(int n, Tableau<TenseurBH*>* courant, int dim) const;
  Tableau<Tableau<TenseurBH*> >* ExisteTabTabTenseur_BH_tr(int dim, Tableau<Tableau<TenseurBH*> >* courant,
                                                          int nbddl) const;
  Tableau<Coordonnee>* ExisteTabCoor_tr(int n, Tableau<Coordonnee>* courant, int dim) const;
  // Work data of the last spectral computation; scratch shared through the pools, valid
  // until the next spectral computation of any strain object.
  TenseurBH* B_BH_travail() const { return B_BH.get(); }
  Tableau<TenseurBH*>* D_B_BH_travail() const { return d_B_BH; }
  const Coordonnee& ValPropre_travail() const { return valPropre; }
  Tableau<Coordonnee>* D_valPropre_travail() const { return d_valPropre; }
  Tableau<TenseurBH*>* Projection_travail() const { return projection_BH; }
  Tableau<Tableau<TenseurBH*> >* D_projection_travail() const { return d_projection_BH; }
  int Etat_dim_log() const { return etat_dim_log; }

  // ---- rotation rates of objective derivatives
  // Weight function of a kind of spin and its derivative; another kind stops.
  static double F_pour_rotat_objectif(EnumTypeViteRotat type, const double& z);
  static double Fprime_pour_rotat_objectif(EnumTypeViteRotat type, const double& z);
  // Spin Omega (covariant) of the kind, and with variation its N variations (N the size of
  // d_gradV). B = gijBB . X.
  void Cal_vite_rota_objectif(EnumTypeViteRotat type, bool variation, const TenseurBB& gradV,
                              const Tableau<TenseurBB*>& d_gradV, const TenseurBH& X,
                              const TenseurBB& gijBB, Tableau<TenseurBB*>& d_gijBB,
                              const TenseurHH& gijHH, Tableau<TenseurHH*>& d_gijHH,
                              const TenseurBB& DepsBB, Tableau<TenseurBB*>& d_DepsBB,
                              TenseurBB& Omega, Tableau<TenseurBB*>& d_Omega);

  // ---- thermal strain
  // Splits the strain, its increment and its rate into a thermal part a.g_ij (a =
  // alpha (T - T0)) and, with cal_meca, a mechanical part. The metric g_ij is gijBB_tdt of
  // ex_impli, else gijBB_tdt of ex_expli_tdt, else gijBB_t of ex_umat. With
  // temps_t (avec_T_t) the increment and rate are over the step (b = alpha (T - Tt)).
  virtual void DeformationThermoMecanique(const double& temperature_0, const double& alpha,
                                          const TenseurBB& epsBB_totale, TenseurBB& epsBB_therm,
                                          const double& temperature, TenseurBB& epsBB_meca,
                                          const TenseurBB& delta_epsBB_totale,
                                          TenseurBB& delta_epsBB_therm, TenseurBB& delta_epsBB_meca,
                                          const double& temperature_t, TenseurBB& DepsBB_totale,
                                          TenseurBB& DepsBB_therm, TenseurBB& DepsBB_meca,
                                          const Met_abstraite::Impli* ex_impli,
                                          const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                          const Met_abstraite::Umat_cont* ex_umat, bool avec_T_t,
                                          bool cal_meca);

  // ---- changes of base between the natural frame and an orthonormal frame
  // M(i, a) = g^i . e_a (completed beyond the number of vectors), e_a the global axes
  // (absolue) or a local orthonormal frame of the configuration.
  virtual void BasePassage(bool absolue, const BaseB& giB_0, const BaseH& giH_0, Mat_pleine& Aa0);
  virtual void BasePassage(bool absolue, const BaseB& giB_0, const BaseB& giB_fin,
                           const BaseH& giH_0, const BaseH& giH_fin, Mat_pleine& Aa0,
                           Mat_pleine& Aafin);
  virtual void BasePassage(bool absolue, const BaseB& giB_0, const BaseB& giB_t,
                           const BaseB& giB_tdt, const BaseH& giH_0, const BaseH& giH_t,
                           const BaseH& giH_tdt, Mat_pleine& Aa0, Mat_pleine& Aa_t,
                           Mat_pleine& Aa_tdt);

  // ---- numerical check of the metric variations at t+dt by forward differences of the
  // node coordinates at t+dt; stops on a disagreement. The nodes are put back.
  void VerifCal_implicit(bool gradV_instantane, const Met_abstraite::Impli& ex, TenseurBB& epsBB);
  // The same check for the variations of the logarithmic strain computed just before
  // (epsBB, d_epsBB at the current point).
  void VerifCal_deflog(bool gradV_instantane, const Met_abstraite::Impli& ex, TenseurBB& epsBB,
                       Tableau<TenseurBB*>& d_epsBB);
  static int indic_VerifCal_implicit;        // number of checks run (both checks)

 protected:
  Met_abstraite* metrique;                  // shared metric (not owned)
  Tableau<Noeud*>* tabnoeud;                // element's nodes (not owned)
  const Tableau<Mat_pleine>* tabDphi;       // shape derivatives per point (not owned)
  const Tableau<Vecteur>* tabPhi;           // shape values per point (not owned)
  int nbNoeud;                              // nodes: size of the first shape-value vector
  int numInteg;                             // current point
  int numInteg_prec;                        // point before the last walk operation
  Enum_type_deformation type_deformation;   // strain measure
  SaveDefResul* saveDefResul;               // current point's data (not owned)
  // Eigen work data: B_BH is owned; the tables belong to the pools and are shared with
  // the other strain objects as scratch.
  PtrCopie<TenseurBH, CopieTenseurNevez<TenseurBH, true>> B_BH;
  Tableau<TenseurBH*>* d_B_BH;
  Coordonnee valPropre;
  Tableau<Coordonnee>* d_valPropre;
  Tableau<TenseurBH*>* projection_BH;
  Tableau<Tableau<TenseurBH*> >* d_projection_BH;
  int etat_dim_log;                         // 0 not sized, 1 without, 2 with variations
  bool expli_sans_variations = false;       // explicit drivers skip the variations
  bool expli_restauration_reduite = false;  // explicit Almansi driver restores J0 only
  bool metrique_0_t_partielle = false;      // the metric at 0 and t is not the point's yet

  static int nombre_d_instance_deformation; // live strain objects

  // Almansi routines at t+dt (implicit and explicit records) and at t.
  const Met_abstraite::Impli& Cal_implicit_Almansi(bool gradV_instantane, TenseurBB& epsBB,
                                                   Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
                                                   TenseurBB& delta_epsBB, bool premier_calcul,
                                                   const Met_abstraite::Impli& ex);
  const Met_abstraite::Expli_t_tdt& Cal_explicit_Almansi_tdt(bool gradV_instantane, TenseurBB& epsBB,
                                                             Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
                                                             TenseurBB& delta_epsBB, bool premier_calcul,
                                                             const Met_abstraite::Expli_t_tdt& ex);
  // Their common body, from the metrics at 0, t and t+dt and the metric variations.
  void Almansi_tdt(TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB, TenseurBB& delta_epsBB,
                   bool premier_calcul, const TenseurBB& gijBB_0, const TenseurBB& gijBB_t,
                   const TenseurBB& gijBB_tdt, const Tableau<TenseurBB*>& d_gijBB_tdt);
  const Met_abstraite::Expli& Cal_explicit_Almansi(bool gradV_instantane, TenseurBB& epsBB,
                                                   Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
                                                   TenseurBB& delta_epsBB, bool premier_calcul,
                                                   const Met_abstraite::Expli& ex);
  // Common body of the two logarithmic strain computations (gijBB_0 may be null).
  void Log_spectral(const TenseurBB* gijBB_0, const TenseurHH& gijHH_0, const TenseurBB& gijBB,
                    const Tableau<TenseurBB*>& d_gijBB, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
                    bool variation);
  // Stops when no saved data is attached.
  void Verif_saveDefResul(const char* driver) const;
  // The four equivalent strains from the strain and its increment.
  static void Equivalents(const Tableau<double>& def_equi_t, const TenseurBB& epsBB,
                          const TenseurBB& delta_epsBB, const TenseurHH& gijHH,
                          Tableau<double>& def_equi);
  // Stops for a measure the driver does not handle.
  void Mesure_non_traitee(const char* driver) const;
  // The step of the drivers after the metric evaluation at the current point (record ex):
  // strain of the measure with its increment, rate and variations, the four equivalent
  // strains, the saved state (at 0 on a first computation; at t+dt from the records of
  // t+dt), then the temporaries released. A measure not handled stops, naming the driver;
  // the implicit step takes the cumulated measures only with cumulees.
  void Suite_implicit(const char* driver, bool cumulees, const Met_abstraite::Impli& ex,
                      const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
                      Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB,
                      bool premier_calcul);
  void Suite_explicit_tdt(const Met_abstraite::Expli_t_tdt& ex, const Tableau<double>& def_equi_t,
                          TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                          TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul);
  // Its body, inlined in this class's explicit driver (defined in Deformation.cc only).
  inline void Suite_explicit_tdt_corps(const Met_abstraite::Expli_t_tdt& ex, const Tableau<double>& def_equi_t,
                                       TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                       TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul);
  // Its Almansi strain and equivalent strains in one pass, for symmetric 3D tensors and a
  // time step that is not zero; false, nothing done, otherwise (defined in Deformation.cc
  // only).
  inline bool Almansi_explicite_3D(const Met_abstraite::Expli_t_tdt& ex, const Tableau<double>& def_equi_t,
                                   TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                   TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul);
  void Suite_explicit_t(const Met_abstraite::Expli& ex, const Tableau<double>& def_equi_t,
                        TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                        TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul);
  // Writes the point's saved metric at 0 and t (or at 0 only) back into the shared metric.
  void Recup_0_t_sauvegarde();
  // premier_calcul, or false once the metric at 0 is taken from the nodes when the point's
  // metric at t is that of a restart record.
  bool Metrique_t_de_reprise(bool premier_calcul);
  void Recup_0_sauvegarde();
  // Current time increment and current time (0 without time variables).
  static double Deltat();
  static double TempsCourant();
};

std::ostream& operator<<(std::ostream& s, const Deformation::Stmet& m);
std::istream& operator>>(std::istream& s, Deformation::Stmet& m);

#endif
