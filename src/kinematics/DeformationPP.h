#ifndef DEFORMATIONPP_H
#define DEFORMATIONPP_H

// Strain object of the elements integrated through their thickness (beams, plates,
// shells). Its points are numbered by a surface point (numInteg, on the mid-surface) and a
// point through the thickness above it (numInteg_ep). The mid-surface shape tables are the
// base object's; the thickness tables and the thickness coordinate of each thickness point
// are held here. The metric must be a Met_PiPoCo; it receives the current point's data
// through the two selector tables taDphi and taPhi shared by every DeformationPP.
//
// The thickness coordinates (signed distances along the normal) are given by the element
// with Coordonnees_epaisseur; until then a point cannot be selected and any move to a
// point stops the run.

#include "kinematics/Deformation.h"

class Met_PiPoCo;

class DeformationPP : public Deformation
{
 public:
  // Thickness tables first (one entry per thickness point, not owned), then the
  // mid-surface tables. The strain type is DEFORMATION_POUTRE_PLAQUE_STANDART; a metric
  // that is not a Met_PiPoCo stops.
  DeformationPP(Met_abstraite& met, Tableau<Noeud*>& tabnoeud, const Tableau<Mat_pleine>& tabDphiH,
                const Tableau<Vecteur>& tabPhiH, const Tableau<Mat_pleine>& tabDphi,
                const Tableau<Vecteur>& tabPhi);
  // Same binding, tables shared with a, same current point and saved data.
  DeformationPP(const DeformationPP& a);
  // Clears the selector tables when they point into this object's thickness vectors.
  ~DeformationPP() override;

  // Refused: stops.
  Deformation& operator=(const Deformation& def);
  // Takes a's binding, tables and point.
  virtual DeformationPP& operator=(const DeformationPP& a);
  // A new copy bound to tab (same number of nodes); the caller owns it.
  virtual DeformationPP* Nevez_deformation(Tableau<Noeud*>& tab) const;

  // Thickness coordinate z of each thickness point (as many as thickness points, else stop).
  void Coordonnees_epaisseur(const Tableau<double>& z);
  int Nb_pt_epaisseur() const { return tabPhiH->Taille(); }
  int Nb_pt_surface() const { return tabPhi->Taille(); }

  // ---- walk: thickness points inner, surface points outer
  void PremierPtInteg() override;
  bool DernierPtInteg() override;
  void NevezPtInteg() override;
  // Selects the point of global number ni = (surface point - 1) x thickness points +
  // thickness point, the numbering of the elements' per-point tables.
  void ChangeNumInteg(int ni) override;
  // Selects surface point numSurf and thickness point numEp.
  virtual void ChangeNumIntegSH(int numSurf, int numEp);
  // Hands the metric the data of the current point; stops while no thickness coordinate
  // was given.
  virtual void AppliquePtInteg();

  // ---- drivers at the current point
  // Almansi strain on the natural base of the point through the thickness, increment,
  // rate, variations and equivalent strains, as the base object's drivers do.
  const Met_abstraite::Expli& Cal_explicit_t(const Tableau<double>& def_equi_t, TenseurBB& epsBB,
                                             Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                             TenseurBB& DepsBB, TenseurBB& delta_epsBB,
                                             bool premier_calcul) override;
  const Met_abstraite::Expli_t_tdt& Cal_explicit_tdt(const Tableau<double>& def_equi_t,
                                                     TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
                                                     Tableau<double>& def_equi, TenseurBB& DepsBB,
                                                     TenseurBB& delta_epsBB, bool premier_calcul) override;
  // Implicit driver and linear-buckling driver at the current point: Almansi strain,
  // increment, rate, exact first variations and equivalent strains.
  const Met_abstraite::Impli& Cal_implicit(const Tableau<double>& def_equi_t, TenseurBB& epsBB,
                                           Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                           TenseurBB& DepsBB, TenseurBB& delta_epsBB,
                                           bool premier_calcul) override;
  const Met_abstraite::Impli& Cal_flambe_lin(const Tableau<double>& def_equi_t, TenseurBB& epsBB,
                                             Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                             TenseurBB& DepsBB, TenseurBB& delta_epsBB,
                                             bool premier_calcul) override;
  // The metric of the current point only.
  const Met_abstraite::Impli& Cal_implicit(bool premier_calcul, bool avec_D) override;
  const Met_abstraite::Expli& Cal_explicit_t(bool premier_calcul) override;
  const Met_abstraite::Expli_t_tdt& Cal_explicit_tdt(bool premier_calcul) override;

  // Strain at t or t+dt from the metric's last records: the measure of these elements is
  // Almansi's on the natural base of the point; another measure set on the object is the
  // base object's.
  void Cal_deformation(Enum_dure temps, TenseurBB& epsBB) override;

  // ---- base records of the current point; the forms with matrices fill them with
  // BasePassage (the base object's form for a one-vector base).
  Met_abstraite::InfoImp RemontImp(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin) override;
  Met_abstraite::InfoImp RemontImp() override;
  Met_abstraite::InfoExp_t RemontExp_t(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin) override;
  Met_abstraite::InfoExp_t RemontExp_t() override;
  Met_abstraite::InfoExp_tdt RemontExp_tdt(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin) override;
  Met_abstraite::InfoExp_tdt RemontExp_tdt() override;

  // Change-of-base matrices of a two-vector mid-surface in three dimensions: A(a, k) =
  // g^a . t_k, (t_1, t_2) an orthonormal frame of the tangent plane built from N x e1
  // (from e2 x N when N lies along e1). absolue is not used.
  using Deformation::BasePassage;
  void BasePassage(bool absolue, const BaseB& giB_0, const BaseB& giB_fin, const BaseH& giH_0,
                   const BaseH& giH_fin, Mat_pleine& Aa0, Mat_pleine& Aafin) override;

  // ---- shared point state
  static int numInteg_ep;    // current thickness point
  static int nbtotalep;      // number of thickness points (set by PremierPtInteg)
  static int nbtotalaxpl;    // number of surface points (set by PremierPtInteg)
  // Selector tables: entry 1 the mid-surface data of the current surface point; taDphi(2)
  // the thickness derivatives, taPhi(2) the thickness vector (first component z) of the
  // current thickness point. They point into the selecting object's tables.
  static Tableau<const Mat_pleine*>& taDphi();
  static Tableau<const Vecteur*>& taPhi();

 protected:
  const Tableau<Mat_pleine>* tabDphiH;  // thickness derivatives (not owned)
  const Tableau<Vecteur>* tabPhiH;      // thickness values (not owned)
  Tableau<Vecteur> tabZ;                // thickness vector of each thickness point
  Met_PiPoCo* metPiPoCo;                // the metric seen as a Met_PiPoCo (not owned)

  // Stops when no point has been selected.
  void Verif_selection(const char* operation) const;

 private:
  static void Passage_plan(const BaseB& giB, const BaseH& giH, Mat_pleine& A);
};

#endif
