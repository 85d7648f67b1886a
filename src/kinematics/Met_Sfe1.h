#ifndef MET_SFE1_H
#define MET_SFE1_H

// Metric of the SFE shell triangles: thin shells without rotation degrees of freedom,
// whose bending comes from a curvature tensor computed on a patch of six points (the
// three vertices of the element's own triangle, the facet, and the outer node of each
// neighbouring triangle).
//
// Two levels at once:
// - the facet at the current surface point: point P, natural base a_1, a_2 (and
//   a_3 = (h/2) N when the thickness is a nodal degree of freedom), dual base, metric
//   tensors, Jacobian, unit normal N, thickness h, curvature b_ab and N,1, N,2;
// - the point at the height zeta = z h/2 through the thickness (z = phiH(2) - phiH(1)),
//   held in the base metric's own containers: g_a = a_a + zeta N,a, M = P + zeta N.
//
// Numbering of every variation table: position dof first, coordinate c of patch node n
// at 3 (n-1) + c (3 (nbNoeudFacette + 3) of them), then, with the thickness as a dof,
// the EPAIS dof of facet node k at nbX + k.
//
// The node table holds the facet's own nodes first (nbNoeudFacette: 3 or 6), then the
// three outer nodes; an edge without neighbour carries, in its outer slot, the vertex
// opposite that edge. The curvature variant is chosen at construction from the
// interpolation and called through three pointers to members.
//
// One object serves every element of an SFE kind, one point after the other: the values
// are those of the last computation.

#include "containers/TabOper.h"
#include "containers/Tableau.h"
#include "points/Epai.h"
#include "enums/EnuTypeCL.h"
#include "enums/Enum_interpol.h"
#include "geometry/Coordonnee3.h"
#include "geometry/Coordonnee3B.h"
#include "geometry/CoordonneeB.h"
#include "kinematics/Met_abstraite.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"

class Met_Sfe1 : public Met_abstraite
{
 public:
  // Whether the curvature variant of the metric reads the edge conditions (TANGENTE_CL):
  // only variant 4 (SFE3 family) does, variants 2 and 3 (SFE1, SFE2) ignore them.
  bool Courbure_lit_conditions_aretes() const { return pt_courbure == &Met_Sfe1::Courbure4; }
  // ------------------------------------------------------------------ records
  // Pointers to the facet quantities, in this order; they own nothing.
  struct Courbure_t_tdt
  {
    BaseB* aiB_0 = nullptr;
    BaseH* aiH_0 = nullptr;
    BaseB* aiB_t = nullptr;
    BaseH* aiH_t = nullptr;
    BaseB* aiB_tdt = nullptr;
    BaseH* aiH_tdt = nullptr;
    TenseurBB* aijBB_0 = nullptr;
    TenseurHH* aijHH_0 = nullptr;
    TenseurBB* aijBB_t = nullptr;
    TenseurHH* aijHH_t = nullptr;
    TenseurBB* aijBB_tdt = nullptr;
    TenseurHH* aijHH_tdt = nullptr;
    Tenseur_ns2BB* curb_t = nullptr;
    Tenseur_ns2BB* curb_tdt = nullptr;
    Tenseur_ns2BB* curb_0 = nullptr;
    double* ajacobien_tdt = nullptr;
    double* ajacobien_t = nullptr;
    double* ajacobien_0 = nullptr;

    Courbure_t_tdt() = default;
    // Re-points every field, arguments in field order.
    void Mise_a_jour_grandeur(BaseB* aiB_0, BaseH* aiH_0, BaseB* aiB_t, BaseH* aiH_t,
                              BaseB* aiB_tdt, BaseH* aiH_tdt, TenseurBB* aijBB_0,
                              TenseurHH* aijHH_0, TenseurBB* aijBB_t, TenseurHH* aijHH_t,
                              TenseurBB* aijBB_tdt, TenseurHH* aijHH_tdt, Tenseur_ns2BB* curb_t,
                              Tenseur_ns2BB* curb_tdt, Tenseur_ns2BB* curb_0,
                              double* ajacobien_tdt, double* ajacobien_t, double* ajacobien_0);
  };

  // ------------------------------------------------------------------ curvature variants
  // Curvature of the patch (6 points) in the facet base a_a, with the dual base a^a, the
  // edge-condition types and directions (one per edge).
  typedef Tenseur_ns2BB (Met_Sfe1::*Pt_courbure)(const Tableau<Coordonnee3>& tab_coor,
                                                 const BaseB& aiB, const BaseH& aiH,
                                                 const Tableau<EnuTypeCL>& tabTypeCL,
                                                 const Tableau<Coordonnee3>& vplan);
  // The same curvature into curb and its variation, one tensor per position dof, into
  // dcurb, with the variations of both bases.
  typedef void (Met_Sfe1::*Pt_dcourbure)(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB,
                                         const Tableau<BaseB>& DaiB, const BaseH& aiH,
                                         const Tableau<BaseH>& DaiH, Tenseur_ns2BB& curb,
                                         TabOper<Tenseur_ns2BB>& dcurb,
                                         const Tableau<EnuTypeCL>& tabTypeCL,
                                         const Tableau<Coordonnee3>& vplan);
  // 1 when the curvature of the patch is judged normal for the threshold, 0 otherwise.
  typedef int (Met_Sfe1::*Pt_test_courbure_anormale)(double seuil,
                                                     const Tableau<Coordonnee3>& tab_coor,
                                                     const BaseB& aiB, const BaseH& aiH);

  // ------------------------------------------------------------------ construction
  // Empty metric: no container, nbNoeudFacette 0, two-vector kind, curvature variant 2.
  Met_Sfe1();
  // The element's dof layout, the number of base vectors (2, or 3 with the thickness as
  // a nodal dof), the quantities wanted, the SFE interpolation (selects the curvature
  // variant; any other interpolation stops) and the number of facet nodes.
  Met_Sfe1(const DdlElement& tab_ddl, int nbvec, const Tableau<Enum_variable_metrique>& tab,
           Enum_interpol enu_interpol, int nb_noeud_facette);
  // Deep copy; the thickness starts at (0, 0, 0), the variant is the source's.
  Met_Sfe1(const Met_Sfe1& a);
  ~Met_Sfe1() override;

  // Refused: stops.
  Met_abstraite& operator=(const Met_abstraite& met) override;
  // Console display of the facet part, then of the base metric.
  void Affiche() const override;
  // Adds the listed quantities (base metric and facet containers) that are missing.
  void PlusInitVariables(Tableau<Enum_variable_metrique>& tab) override;
  // 1: the Jacobian of a point is the facet's; 2: the one of the point's own base; 3 is
  // accepted and behaves as 1. Any other value stops.
  void ChangeTypeCalculJacobien(int type);
  int TypeCalculJacobien() const { return type_calcul_jacobien; }

  // ------------------------------------------------------------------ drivers
  // Full drivers: the facet, its curvature (and variations), then the point at the height
  // of phiH. epas: the element's thickness, required for the two-vector metric (ignored
  // with the thickness as a dof). premier_calcul: also the times before.
  const Expli& CalSfe1_explicit_t(const Tableau<Noeud*>& tab_noeud, bool gradV_instantane,
                                  const Mat_pleine& dphi, int nombre_noeud, const Vecteur& phi,
                                  bool premier_calcul, const Mat_pleine& dphiH,
                                  const Vecteur& phiH, const Epai* epas,
                                  const Tableau<EnuTypeCL>& tabTypeCL,
                                  const Tableau<Coordonnee3>& vplan);
  const Expli_t_tdt& CalSfe1_explicit_tdt(const Tableau<Noeud*>& tab_noeud, bool gradV_instantane,
                                          const Mat_pleine& dphi, int nombre_noeud,
                                          const Vecteur& phi, bool premier_calcul,
                                          const Mat_pleine& dphiH, const Vecteur& phiH,
                                          const Epai* epas, const Tableau<EnuTypeCL>& tabTypeCL,
                                          const Tableau<Coordonnee3>& vplan);
  const Impli& CalSfe1_implicit(const Tableau<Noeud*>& tab_noeud, bool gradV_instantane,
                                const Mat_pleine& dphi, int nombre_noeud, const Vecteur& phi,
                                bool premier_calcul, const Mat_pleine& dphiH, const Vecteur& phiH,
                                const Epai* epas, const Tableau<EnuTypeCL>& tabTypeCL,
                                const Tableau<Coordonnee3>& vplan);
  // Simple drivers: only the point at another height of the surface point of the last
  // full driver of the same time; premier_calcul true stops.
  const Expli& CalSfe1_explicit_simple_t(const Tableau<Noeud*>& tab_noeud, bool gradV_instantane,
                                         const Mat_pleine& dphi, int nombre_noeud,
                                         const Vecteur& phi, bool premier_calcul,
                                         const Mat_pleine& dphiH, const Vecteur& phiH,
                                         const Epai* epas);
  const Expli_t_tdt& CalSfe1_explicit_simple_tdt(const Tableau<Noeud*>& tab_noeud,
                                                 bool gradV_instantane, const Mat_pleine& dphi,
                                                 int nombre_noeud, const Vecteur& phi,
                                                 bool premier_calcul, const Mat_pleine& dphiH,
                                                 const Vecteur& phiH, const Epai* epas);
  const Impli& CalSfe1_implicit_simple(const Tableau<Noeud*>& tab_noeud, bool gradV_instantane,
                                       const Mat_pleine& dphi, int nombre_noeud,
                                       const Vecteur& phi, bool premier_calcul,
                                       const Mat_pleine& dphiH, const Vecteur& phiH,
                                       const Epai* epas);
  // Mass: the facet's base, metric and Jacobian at 0 (no height, no curvature).
  using Met_abstraite::Cal_pourMatMass;
  const Dynamiq& Cal_pourMatMass(const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                                 int nombre_noeud, const Vecteur& phi) override;
  // Abnormal-curvature test of the variant at a time (TEMPS_0, TEMPS_t, TEMPS_tdt; any
  // other stops): 1 normal, 0 abnormal.
  int Test_courbure_anormale(Enum_dure temps, double seuil, const Tableau<Noeud*>& tab_noeud,
                             const Mat_pleine& dphi, int nombre_noeud, const Vecteur& phi);
  // Points, bases and metric tensors (no variation) at the height of phiH.
  const InfoImp& CalSfe1_InfoImp(const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                                 int nombre_noeud, const Vecteur& phi, const Mat_pleine& dphiH,
                                 const Vecteur& phiH, const Epai* epas,
                                 const Tableau<EnuTypeCL>& tabTypeCL,
                                 const Tableau<Coordonnee3>& vplan);
  const InfoExp_t& CalSfe1_InfoExp_t(const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                                     int nombre_noeud, const Vecteur& phi,
                                     const Mat_pleine& dphiH, const Vecteur& phiH,
                                     const Epai* epas, const Tableau<EnuTypeCL>& tabTypeCL,
                                     const Tableau<Coordonnee3>& vplan);
  const InfoExp_tdt& CalSfe1_InfoExp_tdt(const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                                         int nombre_noeud, const Vecteur& phi,
                                         const Mat_pleine& dphiH, const Vecteur& phiH,
                                         const Epai* epas, const Tableau<EnuTypeCL>& tabTypeCL,
                                         const Tableau<Coordonnee3>& vplan);

  // ------------------------------------------------------------------ added virtual slots
  // Member-wise assignment between SFE metrics; the records are pointed again.
  virtual Met_Sfe1& operator=(const Met_Sfe1& a);
  // The explicit record at t+dt of the facet.
  virtual const Expli_t_tdt& Conteneur_Expli_tdtFac() const { return expli_t_tdtFac; }
  virtual const Info0_t_tdt& CalSfe1_Info0_t_tdt(const Tableau<Noeud*>& tab_noeud,
                                                 const Mat_pleine& dphi, int nombre_noeud,
                                                 const Vecteur& phi, const Mat_pleine& dphiH,
                                                 const Vecteur& phiH, const Epai* epas,
                                                 const Tableau<EnuTypeCL>& tabTypeCL,
                                                 const Tableau<Coordonnee3>& vplan);
  // Covariant metric at the time (null for TEMPS_0) and at 0, at the height of phiH.
  virtual Pour_def_Almansi CalSfe1_pour_def_Almansi_au_temps(
      Enum_dure temps, const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
      int nombre_noeud, const Vecteur& phi, const Mat_pleine& dphiH, const Vecteur& phiH,
      const Epai* epas, const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan);
  // Always stops: not available with this metric.
  virtual Pour_def_log CalSfe1_pour_def_log_au_temps(
      Enum_dure temps, const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
      int nombre_noeud, const Vecteur& phi, const Mat_pleine& dphiH, const Vecteur& phiH,
      const Epai* epas, const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan);
  // Position of the point of the shell at the height of phiH (epas null: thickness from
  // the facet nodes).
  virtual const Coordonnee& PointSfe1M_0(const Tableau<Noeud*>& tab_noeud, const Vecteur& phi,
                                         const Mat_pleine& dphi, const Epai* epas,
                                         const Vecteur& phiH);
  virtual const Coordonnee& PointSfe1M_t(const Tableau<Noeud*>& tab_noeud, const Vecteur& phi,
                                         const Mat_pleine& dphi, const Epai* epas,
                                         const Vecteur& phiH);
  virtual const Coordonnee& PointSfe1M_tdt(const Tableau<Noeud*>& tab_noeud, const Vecteur& phi,
                                           const Mat_pleine& dphi, const Epai* epas,
                                           const Vecteur& phiH);

  // ------------------------------------------------------------------ curvature dispatch
  // Patch of the time (nodes 1..3 and nbNoeudFacette+1..+3), then the variant with the
  // facet bases of the same time, which must be computed.
  const Tenseur_ns2BB& courbure_0(const Tableau<Noeud*>& tab_noeud,
                                  const Tableau<EnuTypeCL>& tabTypeCL,
                                  const Tableau<Coordonnee3>& vplan);
  const Tenseur_ns2BB& courbure_t(const Tableau<Noeud*>& tab_noeud,
                                  const Tableau<EnuTypeCL>& tabTypeCL,
                                  const Tableau<Coordonnee3>& vplan);
  const Tenseur_ns2BB& courbure_tdt(const Tableau<Noeud*>& tab_noeud,
                                    const Tableau<EnuTypeCL>& tabTypeCL,
                                    const Tableau<Coordonnee3>& vplan);
  // The metric's variant on a patch of 6 given points, with the facet bases given (the
  // checks of the meshes evaluate it on patches of their own).
  Tenseur_ns2BB Courbure_patch(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB, const BaseH& aiH,
                               const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan);
  // The same with the variation (facet bases and their variations of the time computed).
  void Dcourbure_t(const Tableau<Noeud*>& tab_noeud, Tenseur_ns2BB& curb,
                   TabOper<Tenseur_ns2BB>& dcurb, const Tableau<EnuTypeCL>& tabTypeCL,
                   const Tableau<Coordonnee3>& vplan);
  void Dcourbure_tdt(const Tableau<Noeud*>& tab_noeud, Tenseur_ns2BB& curb,
                     TabOper<Tenseur_ns2BB>& dcurb, const Tableau<EnuTypeCL>& tabTypeCL,
                     const Tableau<Coordonnee3>& vplan);

  // Six-node triangles: e = b_q - b_p at a point of the surface at a time, b_p the patch
  // curvature (in the plane base of the vertices), b_q the curvature of the element's own
  // quadratic surface at the point whose shape derivatives are dphi; e[0..2] = e_11, e_22,
  // e_12 (b_p symmetrised), gHH[0..2] the contravariant metric of the vertex plane base in
  // the same order. With de (ntot x 3 entries, dof after dof) the variations of e too.
  void Ecart_courbures(Enum_dure temps, const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                       const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan, double e[3],
                       double gHH[3], double* de);

  // Six-node triangles: the plane base of the vertices 1, 2, 3 of the patch held in
  // tab_coor_patch (a_1 = x2 - x1, a_2 = x3 - x1 and the dual), and with variations their
  // variations over the dof (those of the vertices only), in the work tables below. The
  // patch curvature is built on it: the base of a point of the curved six-node surface
  // does not lie in the plane of the vertices the patch scheme measures heights from.
  void Base_plane_sommets(bool variations);
  BaseB aiB_plan{3, 2, 0.};
  BaseH aiH_plan{3, 2, 0.};
  Tableau<BaseB> d_aiB_plan;
  Tableau<BaseH> d_aiH_plan;
  Tenseur_ns2BB curb_ecart;
  TabOper<Tenseur_ns2BB> dcurb_ecart;

  // Variant 1: normal curvature across each edge (chosen by no interpolation).
  Tenseur_ns2BB Courbure1(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB,
                          const BaseH& aiH, const Tableau<EnuTypeCL>& tabTypeCL,
                          const Tableau<Coordonnee3>& vplan);
  void Dcourbure1(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB,
                  const Tableau<BaseB>& DaiB, const BaseH& aiH, const Tableau<BaseH>& DaiH,
                  Tenseur_ns2BB& curb, TabOper<Tenseur_ns2BB>& dcurb,
                  const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan);
  int Test_courbure_anormale1(double seuil, const Tableau<Coordonnee3>& tab_coor,
                              const BaseB& aiB, const BaseH& aiH);
  // Variant 2: mean normals at the edge midpoints (SFE1, QSFE1, SFE1_3D).
  Tenseur_ns2BB Courbure2(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB,
                          const BaseH& aiH, const Tableau<EnuTypeCL>& tabTypeCL,
                          const Tableau<Coordonnee3>& vplan);
  void Dcourbure2(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB,
                  const Tableau<BaseB>& DaiB, const BaseH& aiH, const Tableau<BaseH>& DaiH,
                  Tenseur_ns2BB& curb, TabOper<Tenseur_ns2BB>& dcurb,
                  const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan);
  int Test_courbure_anormale2(double seuil, const Tableau<Coordonnee3>& tab_coor,
                              const BaseB& aiB, const BaseH& aiH);
  // Variant 3: distance-weighted normals at points of the edges (SFE2, SFE2_3D).
  Tenseur_ns2BB Courbure3(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB,
                          const BaseH& aiH, const Tableau<EnuTypeCL>& tabTypeCL,
                          const Tableau<Coordonnee3>& vplan);
  void Dcourbure3(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB,
                  const Tableau<BaseB>& DaiB, const BaseH& aiH, const Tableau<BaseH>& DaiH,
                  Tenseur_ns2BB& curb, TabOper<Tenseur_ns2BB>& dcurb,
                  const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan);
  int Test_courbure_anormale3(double seuil, const Tableau<Coordonnee3>& tab_coor,
                              const BaseB& aiB, const BaseH& aiH);
  // Variant 4: quadratic height fitted over the facet, with the edge conditions (SFE3,
  // SFE3C, QSFE3, SFE3_3D, SFE3C_3D).
  Tenseur_ns2BB Courbure4(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB,
                          const BaseH& aiH, const Tableau<EnuTypeCL>& tabTypeCL,
                          const Tableau<Coordonnee3>& vplan);
  void Dcourbure4(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB,
                  const Tableau<BaseB>& DaiB, const BaseH& aiH, const Tableau<BaseH>& DaiH,
                  Tenseur_ns2BB& curb, TabOper<Tenseur_ns2BB>& dcurb,
                  const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan);
  int Test_courbure_anormale4(double seuil, const Tableau<Coordonnee3>& tab_coor,
                              const BaseB& aiB, const BaseH& aiH);
  // Finite-difference check of d_aiB_tdt, d_aiH_tdt and dcurb_tdt left by the last
  // implicit computation at t+dt; prints its findings.
  void Verif_Dcourbure(const Tableau<Noeud*>& tab_noeud, bool gradV_instantane,
                       const Mat_pleine& dphi, int nombre_noeud, const Vecteur& phi,
                       const Mat_pleine& dphiH, const Vecteur& phiH, const Epai* epas,
                       const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan);

  // Cyclic vertex numbers 1 2 3 1 2, filled by the constructors.
  inline static Tableau<int> indi;
  // Calls of Verif_Dcourbure.
  inline static int indic_Verif_DcourbureSFE = 0;

  // ------------------------------------------------------------------ facet geometry
  // Each writes only the quantities of its own time; the node count argument is not read.
  // Facet base a_1, a_2 from the facet nodes.
  void Calcul_a_alpha_B_0(const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                          int nombre_noeud, const Vecteur& phi);
  void Calcul_a_alpha_B_t(const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                          int nombre_noeud, const Vecteur& phi);
  void Calcul_a_alpha_B_tdt(const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                            int nombre_noeud, const Vecteur& phi);
  // Unit normal a_1 x a_2 / |a_1 x a_2| (at t and t+dt the norm is kept).
  void Calcul_N_0();
  void Calcul_N_t();
  void Calcul_N_tdt();
  // a_3 = (h/2) N.
  void Calcul_a_3_B_0();
  void Calcul_a_3_B_t();
  void Calcul_a_3_B_tdt();
  // Thickness interpolated from the EPAIS dof of the facet nodes.
  void Calcul_epaisseur_0(const Tableau<Noeud*>& tab_noeud, const Vecteur& phi);
  void Calcul_epaisseur_t(const Tableau<Noeud*>& tab_noeud, const Vecteur& phi);
  void Calcul_epaisseur_tdt(const Tableau<Noeud*>& tab_noeud, const Vecteur& phi);
  void D_epaisseur_t(const Vecteur& phi);
  void D_epaisseur_tdt(const Vecteur& phi);
  // Variations of the facet base, normal and third vector.
  void D_a_alpha_B_t(const Mat_pleine& dphi, int nombre_noeud, const Vecteur& phi);
  void D_a_alpha_B_tdt(const Mat_pleine& dphi, int nombre_noeud, const Vecteur& phi);
  void Cal_d_N_t();
  void Cal_d_N_tdt();
  void D_a_3_B_t();
  void D_a_3_B_tdt();
  // N,a = -(b(a,1) a^1 + b(a,2) a^2) from the curvature of the time, and its variation.
  void Cal_N_alpha_0();
  void Cal_N_alpha_t();
  void Cal_N_alpha_tdt();
  void Cal_d_N_alpha_t();
  void Cal_d_N_alpha_tdt();

  // Base at the height of phi (the thickness shape values phiH): g_a = a_a + zeta N,a,
  // g_3 = a_3; the nodes and dphi are not read.
  using Met_abstraite::Calcul_giB_0;
  using Met_abstraite::Calcul_giB_t;
  using Met_abstraite::Calcul_giB_tdt;
  void Calcul_giB_0(const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi, int nombre_noeud,
                    const Vecteur& phiH) override;
  void Calcul_giB_t(const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi, int nombre_noeud,
                    const Vecteur& phiH) override;
  void Calcul_giB_tdt(const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                      int nombre_noeud, const Vecteur& phiH) override;
  void D_giB_t(const Mat_pleine& dphi, int nombre_noeud, const Vecteur& phiH) override;
  void D_giB_tdt(const Mat_pleine& dphi, int nombre_noeud, const Vecteur& phiH) override;
  // Point at the height of phiH: M = P + zeta N (P, N and h of the time must be current).
  using Met_abstraite::Calcul_M0;
  using Met_abstraite::Calcul_Mt;
  using Met_abstraite::Calcul_Mtdt;
  void Calcul_M0(const Tableau<Noeud*>& tab_noeud, const Vecteur& phiH, int nombre_noeud) override;
  void Calcul_Mt(const Tableau<Noeud*>& tab_noeud, const Vecteur& phiH, int nombre_noeud) override;
  void Calcul_Mtdt(const Tableau<Noeud*>& tab_noeud, const Vecteur& phiH,
                   int nombre_noeud) override;

  // ------------------------------------------------------------------ read access
  const Courbure_t_tdt& RecupCourbure() const { return conteneur_courbure; }
  int NbNoeudFacette() const { return nbNoeudFacette; }
  bool Avec_ddl_epaisseur() const { return avec_ddl_epaisseur; }
  const Epai& Epaisseurs() const { return epais; }
  const Tableau<Epai>* D_epais() const { return d_epais.get(); }
  const Tenseur_ns2BB& Curb_0() const { return curb_0; }
  const Tenseur_ns2BB& Curb_t() const { return curb_t; }
  const Tenseur_ns2BB& Curb_tdt() const { return curb_tdt; }
  const TabOper<Tenseur_ns2BB>& Dcurb_t() const { return dcurb_t; }
  const TabOper<Tenseur_ns2BB>& Dcurb_tdt() const { return dcurb_tdt; }
  const Coordonnee3B& Normale_0() const { return N_0; }
  const Coordonnee3B& Normale_t() const { return N_t; }
  const Coordonnee3B& Normale_tdt() const { return N_tdt; }
  const Tableau<CoordonneeB>& N_alpha_0_tab() const { return N_alpha_0; }
  const Tableau<CoordonneeB>& N_alpha_t_tab() const { return N_alpha_t; }
  const Tableau<CoordonneeB>& N_alpha_tdt_tab() const { return N_alpha_tdt; }
  const Tableau<CoordonneeB>* D_N_t() const { return d_N_t.get(); }
  const Tableau<CoordonneeB>* D_N_tdt() const { return d_N_tdt.get(); }
  const Tableau<CoordonneeB>* D_N_alpha_t_1() const { return d_N_alpha_t_1.get(); }
  const Tableau<CoordonneeB>* D_N_alpha_t_2() const { return d_N_alpha_t_2.get(); }
  const Tableau<CoordonneeB>* D_N_alpha_tdt_1() const { return d_N_alpha_tdt_1.get(); }
  const Tableau<CoordonneeB>* D_N_alpha_tdt_2() const { return d_N_alpha_tdt_2.get(); }
  const Coordonnee3* P_0() const { return P0.get(); }
  const Coordonnee3* P_t() const { return Pt.get(); }
  const Coordonnee3* P_tdt() const { return Ptdt.get(); }
  const BaseB* AiB_0() const { return aiB_0.get(); }
  const BaseB* AiB_t() const { return aiB_t.get(); }
  const BaseB* AiB_tdt() const { return aiB_tdt.get(); }
  const BaseH* AiH_0() const { return aiH_0.get(); }
  const BaseH* AiH_t() const { return aiH_t.get(); }
  const BaseH* AiH_tdt() const { return aiH_tdt.get(); }
  const TenseurBB* AijBB_0() const { return aijBB_0.get(); }
  const TenseurBB* AijBB_t() const { return aijBB_t.get(); }
  const TenseurBB* AijBB_tdt() const { return aijBB_tdt.get(); }
  const TenseurHH* AijHH_0() const { return aijHH_0.get(); }
  const TenseurHH* AijHH_t() const { return aijHH_t.get(); }
  const TenseurHH* AijHH_tdt() const { return aijHH_tdt.get(); }
  double Ajacobien_0() const { return ajacobien_0; }
  double Ajacobien_t() const { return ajacobien_t; }
  double Ajacobien_tdt() const { return ajacobien_tdt; }
  const Tableau<BaseB>* D_aiB_t() const { return d_aiB_t.get(); }
  const Tableau<BaseB>* D_aiB_tdt() const { return d_aiB_tdt.get(); }
  const Tableau<BaseH>* D_aiH_t() const { return d_aiH_t.get(); }
  const Tableau<BaseH>* D_aiH_tdt() const { return d_aiH_tdt.get(); }
  const Tableau<TenseurBB*>& D_aijBB_t() const { return d_aijBB_t; }
  const Tableau<TenseurBB*>& D_aijBB_tdt() const { return d_aijBB_tdt; }
  const Tableau<TenseurHH*>& D_aijHH_t() const { return d_aijHH_t; }
  const Tableau<TenseurHH*>& D_aijHH_tdt() const { return d_aijHH_tdt; }
  const Vecteur& D_ajacobien_t() const { return d_ajacobien_t; }
  const Vecteur& D_ajacobien_tdt() const { return d_ajacobien_tdt; }
  const Tableau<Coordonnee3>& Tab_vec_unitaire() const { return tab_vec_unitaire; }

 protected:
  Tableau<Coordonnee3> tab_vec_unitaire;       // unit vectors of the global frame
  Tenseur_ns2BB curb_0, curb_t, curb_tdt;      // facet curvature b_ab
  TabOper<Tenseur_ns2BB> dcurb_t, dcurb_tdt;   // its variations, one per position dof
  Coordonnee3B N_0, N_t, N_tdt;                // facet unit normal
  double norme_N_t, norme_N_tdt;               // |a_1 x a_2| before normalisation
  PtrCopie<Tableau<CoordonneeB>> d_N_t, d_N_tdt; // normal variations (position dof)
  Tableau<CoordonneeB> N_alpha_0, N_alpha_t, N_alpha_tdt; // N,1 and N,2
  PtrCopie<Tableau<CoordonneeB>> d_N_alpha_t_1, d_N_alpha_t_2;     // their variations
  PtrCopie<Tableau<CoordonneeB>> d_N_alpha_tdt_1, d_N_alpha_tdt_2;
  int nbNoeudFacette;                          // nodes of the facet interpolation
  bool avec_ddl_epaisseur;                     // three base vectors, thickness dof EPAIS
  Epai epais;                                  // thickness at the current point
  PtrCopie<Tableau<Epai>> d_epais;             // dh/dEPAIS_k, with the thickness dof
  int type_calcul_jacobien;                    // 1, 2 or 3
  PtrCopie<Coordonnee3> P0, Pt, Ptdt;          // facet point (mid-surface)
  PtrCopie<Tableau<Coordonnee3>> d_Pt, d_Ptdt; // its variations
  PtrCopie<BaseB> aiB_0, aiB_t, aiB_tdt;       // facet base
  PtrCopie<BaseH> aiH_0, aiH_t, aiH_tdt;       // facet dual base
  PtrTenseurBB aijBB_0, aijBB_t, aijBB_tdt;    // facet covariant metric
  PtrTenseurHH aijHH_0, aijHH_t, aijHH_tdt;    // facet contravariant metric
  double ajacobien_0, ajacobien_t, ajacobien_tdt; // facet Jacobians
  PtrCopie<Tableau<BaseB>> d_aiB_t, d_aiB_tdt; // facet base variations (every dof)
  PtrCopie<Tableau<BaseH>> d_aiH_t, d_aiH_tdt; // facet dual-base variations
  // Tables of owned tensors, empty when absent.
  Tableau<TenseurBB*> d_aijBB_t, d_aijBB_tdt;
  Tableau<TenseurHH*> d_aijHH_t, d_aijHH_tdt;
  Vecteur d_ajacobien_t, d_ajacobien_tdt;      // size 0 when absent

  // Records pointed at the facet quantities.
  Courbure_t_tdt conteneur_courbure;
  Impli impliFac;
  Expli expliFac;
  Expli_t_tdt expli_t_tdtFac;
  gijHH_0_et_giH_0 gijHH_0_et_giH_0Fac;
  Dynamiq dynamiqFac;
  flambe_lin flambe_linFac;
  Umat_cont umat_contFac;
  InfoImp infoImpFac;
  InfoExp_t infoExp_tFac;
  InfoExp_tdt infoExp_tdtFac;
  Info0_t_tdt info0_t_tdtFac;

  // The selected curvature variant.
  Pt_courbure pt_courbure;
  Pt_dcourbure pt_dcourbure;
  Pt_test_courbure_anormale pt_test_courbure_anormale;

  // Work table of the patch points (6), rebuilt at each dispatch.
  Tableau<Coordonnee3> tab_coor_patch;

  // Storage of the facet containers.
  void AllocSfe1();
  void DeallocSfe1();
  void DeallocSfe1(Tableau<Enum_variable_metrique>& tab);
  void Copie_metSfe1(const Met_Sfe1& a);
  void Init_conteneur_de_retour_pourFacette();

  // ---- internal steps
  // Unit vectors of the frame, and the shared cyclic numbers when not yet filled.
  void Init_vecteurs_unitaires();
  // Position dof (X1 family of the layout); all dof (with the thickness dof).
  int Nbddl_X_sfe() const;
  int Nbddl_tot_sfe() const;
  // Facet containers of one quantity: presence, creation, release.
  bool Existe_Sfe1(Enum_variable_metrique val) const;
  void Creation_Sfe1(Enum_variable_metrique val);
  void Liberation_Sfe1(Enum_variable_metrique val);
  // Thickness of the two-vector metric from the element's record (required); nom: the
  // operation, for the message.
  void Source_epaisseur(const Epai* epas, const char* nom);
  // Lever arm zeta = (phiH(2) - phiH(1)) h / 2.
  static double Zeta(const Vecteur& phiH, double h);
  // Patch points of a time into tab_coor_patch.
  void Construit_patch(Enum_dure temps, const Tableau<Noeud*>& tab_noeud);
  // Blocks of the drivers at a time: the facet (base, thickness, normal, Jacobian when
  // asked, metric tensors, dual base); its variations with the curvature variation; the
  // point at the height of phiH; the information block (mid-surface point, facet,
  // curvature, point at the height).
  void Bloc_facette(Enum_dure temps, const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                    const Vecteur& phi, bool avec_jacobien);
  void Bloc_variation(Enum_dure temps, const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                      const Vecteur& phi, bool implicite, const Tableau<EnuTypeCL>& tabTypeCL,
                      const Tableau<Coordonnee3>& vplan);
  void Bloc_epaisseur(Enum_dure temps, const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                      const Vecteur& phiH, bool N_alpha_a_jour);
  // the facet, its curvature and the thickness block at a time: the state a first
  // computation needs at 0 (and at t)
  void Etat_au_temps(Enum_dure temps, const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                     const Vecteur& phi, const Vecteur& phiH, const Tableau<EnuTypeCL>& tabTypeCL,
                     const Tableau<Coordonnee3>& vplan);
  void Bloc_info(Enum_dure temps, const Tableau<Noeud*>& tab_noeud, const Mat_pleine& dphi,
                 const Vecteur& phi, const Vecteur& phiH, const Tableau<EnuTypeCL>& tabTypeCL,
                 const Tableau<Coordonnee3>& vplan);
};

#endif
