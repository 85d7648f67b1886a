#ifndef DEFORMATIONSFE1_H
#define DEFORMATIONSFE1_H

// Strain of the SFE shell triangles. The integration points are the pairs (surface point s,
// thickness point e), the thickness index running fastest: the global number of (s, e) is
// (s - 1) nbEp + e. The base object's numInteg always equals s, so that the inherited
// operations that read the surface tables (interpolated data, velocities, accelerations,
// mass) work at the current surface point.
//
// The metric must be a Met_Sfe1. At each point it receives the surface shape tables of s,
// the thickness shape tables of e (a two-node segment: z = phiH(2) - phiH(1)), the
// thickness record (two-vector metric) and the edge conditions of the patch. The full
// evaluation (facet, curvature of the patch and their variations) runs at the first
// thickness point of a surface point, or when premier_calcul asks for it; the other
// thickness points only rebuild the base at their height. The strain measures are then
// the base object's, unchanged.
//
// The metric is shared by every element of a kind: the points of one surface point must be
// visited in a row, thickness point 1 first. When the facet held by the metric is not the
// one of this object's current surface point for the same kind of computation (another
// element, another surface point or another time came in between), the full evaluation is
// run instead of the simple one, so that no other facet is ever used. The nodes must not
// move between the thickness points of one surface point.

#include <iosfwd>

#include "kinematics/Deformation.h"
#include "kinematics/Met_Sfe1.h"

class DeformationSfe1 : public Deformation
{
 public:
  // Saved strain state of one SFE point: the general state (metric of the point at 0, t,
  // t+dt and strain rates) plus the metric of the mid-surface (the facet) at 0, t and
  // t+dt. Owned by the element, destroyed through the base type. Its storage kind is
  // SAVEDEFRESUL_SFE1.
  class SaveDefResulSfe1 : public Deformation::SaveDefResul
  {
   public:
    SaveDefResulSfe1();                                    // must not be used: stops
    // Sized from the metric (dimension of its base vectors, number of vectors).
    explicit SaveDefResulSfe1(const Met_abstraite& metrique);
    SaveDefResulSfe1(const SaveDefResulSfe1& a);          // the six metrics and both rates
    // From a record of the same storage kind only (another kind stops).
    SaveDefResulSfe1& operator=(const Deformation::SaveDefResul& a) override;
    SaveDefResulSfe1& operator=(const SaveDefResulSfe1& a);
    ~SaveDefResulSfe1() override;
    const Stmet& Meti_a_00() const { return meti_a_00; }   // mid-surface at 0
    const Stmet& Meti_a_t() const { return meti_a_t; }     // at t (committed)
    const Stmet& Meti_a_tdt() const { return meti_a_tdt; } // at t+dt
    void Affiche() const override;                         // on standard output
    void Affiche(std::ostream& sort) const override;       // stream forms of the metrics
    // Restart record: cas 1 the general record then the mid-surface at 0 and t, cas 2
    // nothing, other cases stop.
    void Ecriture_base_info(std::ostream& sort, int cas) const override;
    void Lecture_base_info(std::istream& ent, int cas) override;
    void TdtversT() override;           // commit t+dt into t
    void TversTdt() override;           // roll t+dt back to t
    // The point's metric at 0 and t, the mid-surface at 0 (its velocity gradients and the
    // mid-surface at t are not touched). The metric must be a Met_Sfe1 (else stops).
    void MiseAJourGrandeurs_a_0(const Met_abstraite& metrique) override;
    // The point's and the mid-surface's metric at t+dt (a gradient the metric did not
    // compute leaves the stored one), and the strain rate.
    void MiseAJourGrandeurs_a_tdt(const Met_abstraite& metrique, const TenseurBB& DepsBB) override;

   private:
    Stmet meti_a_00, meti_a_t, meti_a_tdt;   // mid-surface metrics
  };

  // Must not be used: stops.
  DeformationSfe1();
  // The metric (a Met_Sfe1, else stops; not owned), the element's node table (facet nodes
  // then the three outer nodes), the surface shape derivatives and values (one entry per
  // surface point) and the thickness ones (one entry per thickness point); the tables are
  // not owned and must outlive this object. Almansi measure. A thickness record (zero)
  // is created for the two-vector metric. No point is selected yet (numbers 0).
  DeformationSfe1(Met_abstraite& met, Tableau<Noeud*>& tabnoeud, const Tableau<Mat_pleine>& tabDphi,
                  const Tableau<Vecteur>& tabPhi, const Tableau<Mat_pleine>& tabDphiH,
                  const Tableau<Vecteur>& tabPhiH);
  // The base copy, every member copied: the tables and edge conditions shared, the
  // thickness record a copy owned by the new object. The element gives the copy its own
  // edge conditions again (RenseigneCondLim).
  DeformationSfe1(const DeformationSfe1& a);
  DeformationSfe1(DeformationSfe1&&) = delete;
  ~DeformationSfe1() override;
  // The base assignment only: the members of this class keep their values.
  DeformationSfe1& operator=(const Deformation& a) override;
  DeformationSfe1& operator=(DeformationSfe1&&) = delete;
  // A new copy bound to tab (same number of nodes); the caller owns it.
  DeformationSfe1* Nevez_deformation(Tableau<Noeud*>& tab) const override;
  // A new SaveDefResulSfe1 sized from the metric; the caller owns it.
  Deformation::SaveDefResul* New_et_Initialise() const override;
  // Printed form: node count, current pair, nodes and metric.
  void Affiche() const override;

  // ---- data of the element
  // Keeps the addresses of the element's edge-condition types and directions (3 each, not
  // owned, read at each full evaluation): to be called again whenever the element's
  // tables are replaced.
  void RenseigneCondLim(const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan);
  // Copies the thickness at 0, t and t+dt into the own record (two-vector metric only;
  // with the thickness as a nodal dof there is no record and the call stops).
  void Change_epaisseur(const Epai& epais);
  // The own thickness record (null with the thickness as a nodal dof).
  const Epai* Epaisseur() const { return epaisseur; }

  // ---- walk over the points (each move first saves the current pair)
  void ChangeNumInteg(int ni) override;              // global number (s-1) nbEp + e
  void ChangeNumIntegSfe1(int numSurf, int numEp);   // surface point, thickness point
  void PremierPtInteg() override;                    // (1, 1)
  bool DernierPtInteg() override;                    // true while s <= nbSurf
  void NevezPtInteg() override;                      // next point, thickness fastest
  void Retour_pti_precedant() override;              // back to the saved pair
  int Nb_pt_int_epai() const;                        // nbEp
  int Nb_pt_int_surf() const;                        // nbSurf
  int NumInteg_surf() const { return numInteg_surf; }
  int NumInteg_ep() const { return numInteg_ep; }

  // ---- drivers at the current point
  // Metric, strain of the measure (explicit: Almansi or logarithmic; implicit also the
  // cumulated ones), increment, rate, variations, the four equivalent strains and the
  // saved state. The record returned points into the shared metric: valid until its next
  // computation.
  const Met_abstraite::Expli& Cal_explicit_t(const Tableau<double>& def_equi_t, TenseurBB& epsBB,
                                             Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                             TenseurBB& DepsBB, TenseurBB& delta_epsBB,
                                             bool premier_calcul) override;
  const Met_abstraite::Expli_t_tdt& Cal_explicit_tdt(const Tableau<double>& def_equi_t,
                                                     TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
                                                     Tableau<double>& def_equi, TenseurBB& DepsBB,
                                                     TenseurBB& delta_epsBB, bool premier_calcul) override;
  const Met_abstraite::Impli& Cal_implicit(const Tableau<double>& def_equi_t, TenseurBB& epsBB,
                                           Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                           TenseurBB& DepsBB, TenseurBB& delta_epsBB,
                                           bool premier_calcul) override;
  // The metric alone at the current point.
  const Met_abstraite::Expli& Cal_explicit_t(bool premier_calcul) override;
  const Met_abstraite::Expli_t_tdt& Cal_explicit_tdt(bool premier_calcul) override;
  const Met_abstraite::Impli& Cal_implicit(bool premier_calcul);
  // The base's two-flag form stays reachable (it computes the general metric, not the
  // shell's).
  using Deformation::Cal_implicit;

  // ---- points and frames of the current point (records copied from the metric); the
  // forms with matrices also fill the change-of-base matrices by BasePassage
  Met_abstraite::InfoImp RemontImp(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin) override;
  Met_abstraite::InfoImp RemontImp() override;
  Met_abstraite::InfoExp_t RemontExp_t(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin) override;
  Met_abstraite::InfoExp_t RemontExp_t() override;
  Met_abstraite::InfoExp_tdt RemontExp_tdt(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin) override;
  Met_abstraite::InfoExp_tdt RemontExp_tdt() override;
  Met_abstraite::Info0_t_tdt Remont0_t_tdt(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aa_t,
                                           Mat_pleine& Aa_tdt) override;
  Met_abstraite::Info0_t_tdt Remont0_t_tdt() override;

  // Change of base towards the local orthonormal frame of the shell (absolue is not used):
  // N = g_1 x g_2 normalised, Ip_2 = x x N normalised and Ip_1 = Ip_2 x N, or, when
  // |x x N| is below the threshold, Ip_1 = y x N normalised and Ip_2 = N x Ip_1; Ip_3 = N
  // for a matrix of 3 rows. Aa(j, i) = g^j . Ip_i (row 3 N . Ip_i when the base has two
  // vectors): column i holds the components of Ip_i on the covariant base. The threshold
  // is 0.01 for the two-time form and 1e-10 for the three-time form. The matrices must be
  // 2 x 2 or 3 x 3 (else stops).
  using Deformation::BasePassage;
  void BasePassage(bool absolue, const BaseB& giB_0, const BaseB& giB_fin, const BaseH& giH_0,
                   const BaseH& giH_fin, Mat_pleine& Aa0, Mat_pleine& Aafin) override;
  void BasePassage(bool absolue, const BaseB& giB_0, const BaseB& giB_t, const BaseB& giB_tdt,
                   const BaseH& giH_0, const BaseH& giH_t, const BaseH& giH_tdt, Mat_pleine& Aa0,
                   Mat_pleine& Aa_t, Mat_pleine& Aa_tdt) override;

  // ---- position of the current point through the thickness (metric's point: valid until
  // its next computation)
  const Coordonnee& Position_0() override;
  const Coordonnee& Position_t() override;
  const Coordonnee& Position_tdt() override;

  // ---- facet
  // The metric's record of the facet bases, metrics, curvatures and Jacobians at 0, t and
  // t+dt (pointers into the metric).
  virtual const Met_Sfe1::Courbure_t_tdt& RecupCourbure0_t_tdt() const;
  // The metric's abnormal-curvature test at the current surface point: 1 normal, 0
  // abnormal.
  int Test_courbure_anormale(Enum_dure temps, double seuil);

  // ---- finite-difference checks (diagnostics, called by no computation), after
  // Cal_implicit at the current point with the record it returned. The node coordinates at
  // t+dt are perturbed one by one on a copy of the metric and put back.
  // Bases, metrics and Jacobian at t+dt against their variations; prints the disagreements
  // and goes on.
  void VerifCal_implicit(bool gradV_instantane, const Met_abstraite::Impli& ex);
  // The Almansi strain against d_epsBB (position dof); a disagreement stops.
  void VerifCal_def(bool gradV_instantane, const Met_abstraite::Impli& ex, TenseurBB& epsBB,
                    Tableau<TenseurBB*>& d_epsBB);
  static int indic_VerifCal_implicitSfe1;   // calls of the two checks

 protected:
  const Tableau<Mat_pleine>* tabDphiH;      // thickness derivatives per point (not owned)
  const Tableau<Vecteur>* tabPhiH;          // thickness values per point (not owned)
  Epai* epaisseur;                          // thickness record (owned; null: nodal dof)
  const Tableau<EnuTypeCL>* tabTypeCL;      // edge-condition types (not owned)
  const Tableau<Coordonnee3>* vplan;        // edge-condition directions (not owned)
  int numInteg_ep;                          // current thickness point
  int numInteg_surf;                        // current surface point
  int numInteg_ep_prec, numInteg_surf_prec; // pair saved by the last move
  Met_Sfe1* metSfe;                         // the metric seen as a Met_Sfe1 (not owned)

 private:
  // Kind of full evaluation whose facet the metric holds.
  enum GenreFacette { FACETTE_AUCUNE, FACETTE_EXPLI_T, FACETTE_EXPLI_TDT, FACETTE_IMPLI };
  // Stops when no point is selected, or when the edge conditions are missing for a full
  // evaluation.
  void Verif_point(const char* operation) const;
  void Verif_condlim(const char* operation) const;
  // Whether the simple evaluation may serve the current point for this kind: thickness
  // point beyond 1, no first computation, and the metric's facet is this object's at the
  // current surface point for the same kind. Records the facet after a full evaluation.
  bool Evaluation_simple(bool premier_calcul, GenreFacette genre) const;
  void Facette_calculee(GenreFacette genre) const;
  // Forgets the facet held by the metric unless it is this object's at the current surface
  // point (other computations on the metric went through it).
  void Facette_touchee() const;
  // Which object's facet, at which surface point and for which kind, the metric holds.
  struct Facette
  {
    const DeformationSfe1* def = nullptr;
    const Met_abstraite* met = nullptr;
    int surf = 0;
    GenreFacette genre = FACETTE_AUCUNE;
  };
  static Facette& Derniere_facette();
  // Change of base of one time: matrix Aa from the covariant and dual bases.
  static void Passage_local(const BaseB& giB, const BaseH& giH, Mat_pleine& Aa, double seuil);
  static void Verif_matrice(const Mat_pleine& A, const char* operation);
};

#endif
