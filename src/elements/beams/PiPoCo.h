#ifndef PIPOCO_H
#define PIPOCO_H

// Abstract base of the mechanical elements integrated over two families of points: points
// of a mean line or surface, and points across the thickness above each of them (beams,
// plates, shells). The pair (surface point s, thickness point h) has the global number
// ni = (s - 1) nbintH + h, which indexes every per-point table of ElemMeca (states, law,
// thermo-physical and strain records, energies, second strain variations). The weight of
// a point is poidsS(s) poidsH(h): the concrete kind folds its geometric factors (width,
// half-thickness) into the two weight vectors.
//
// The strain computer is a DeformationPP; the concrete kind gives it the thickness
// coordinates of its thickness points before any computation.

#include "elements/ElemMeca.h"

class PiPoCo : public ElemMeca
{
 public:
  PiPoCo(int num_maill, int num_id);
  PiPoCo(int num_maill, int num_id, Enum_interpol id_interp, Enum_geom id_geom);
  PiPoCo(int num_maill, int num_id, const Tableau<Noeud*>& tab, Enum_interpol id_interp, Enum_geom id_geom);
  PiPoCo(const PiPoCo& a);
  ~PiPoCo() override = default;

  // ---- operations the family does not provide: message and stop
  int Interne_0(const Coordonnee& M, Coordonnee* theta) override;
  int Interne_t(const Coordonnee& M, Coordonnee* theta) override;
  int Interne_tdt(const Coordonnee& M, Coordonnee* theta) override;
  int PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M) override;
  Coordonnee CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur) override;
  // Its points lie on an axis and across a thickness: no view draws them.
  bool Vues_aux_points_possibles() const override { return false; }
  Tableau<double> Valeur_a_diff_temps(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                      int iteg) override;
  void ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu,
                                   int iteg) override;
  // No face; one edge, number 1.
  bool SurfExiste(int) const override { return false; }
  bool AreteExiste(int num) const override { return num == 1; }
  // Not available at this level (message and stop); a kind that supports buckling
  // overrides it.
  MatGeomInit MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa) override;

  // ---- description of the thickness integration
  virtual int Nb_pt_int_epai() = 0;     // points across the thickness
  virtual int Nb_pt_int_surf() = 0;     // points of the mean line or surface
  virtual double H() = 0;               // thickness
  virtual double KSIepais(int i) = 0;   // reference abscissa in [-1, 1] of thickness point i

 protected:
  // Implicit loop: adds the internal forces into *residu and their tangent into *raideur
  // (sized and zeroed by the caller). d_epsBB, d_sigHH: one tensor per degree of freedom;
  // d2_epsBB(ni): the second strain variations of point ni, recomputed when
  // cald_Dvirtuelle is true (a copy of the table: the tensors are the caller's).
  void Cal_implicitPiPoCo(DdlElement& tab_ddl, Tableau<TenseurBB*>& d_epsBB,
                          Tableau<Tableau2<TenseurBB*> > d2_epsBB, Tableau<TenseurHH*>& d_sigHH, int nbintS,
                          Vecteur& poidsS, int nbintH, Vecteur& poidsH, const ParaAlgoControle& pa,
                          bool cald_Dvirtuelle);
  // Explicit loop: adds the internal forces at t+dt (atdt) or at t into *residu.
  void Cal_explicitPiPoCo(DdlElement& tab_ddl, Tableau<TenseurBB*>& d_epsBB, int nbintS, Vecteur& poidsS,
                          int nbintH, Vecteur& poidsH, const ParaAlgoControle& pa, bool atdt);
  // Linear buckling: adds the geometric matrix into matGeom and the initial (material)
  // matrix into matInit.
  void Cal_matGeom_InitPiPoCo(Mat_pleine& matGeom, Mat_pleine& matInit, DdlElement& tab_ddl,
                              Tableau<TenseurBB*>& d_epsBB, Tableau<Tableau2<TenseurBB*> > d2_epsBB,
                              Tableau<TenseurHH*>& d_sigHH, int nbintS, Vecteur& poidsS, int nbintH,
                              Vecteur& poidsH, const ParaAlgoControle& pa, bool cald_Dvirtuelle);

  // Work tensor of the bulk viscosity shared by the family: created from the stress at t
  // of the element's first point, re-created when that dimension changes; never freed.
  static TenseurHH* sig_bulk_pourPiPoCo_HH;

 private:
  // Prepares sig_bulk_pourPiPoCo_HH from the element's first point.
  void Prepare_sig_bulk_PiPoCo();
  // Messages of a law failure at the pair (s, h), then the matching exception.
  [[noreturn]] void Erreur_loi(int s, int h, bool inconnue, int cas) const;
  // Tells a law run by an outside process which element and point ni it computes.
  void Indique_pti_Umat_PiPoCo(int ni) const;
  // Negative-Jacobian messages of point ni.
  void Signale_jacobien_negatif(int ni) const;
};

#endif
