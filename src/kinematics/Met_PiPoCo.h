#ifndef MET_PIPOCO_H
#define MET_PIPOCO_H

// Metric of the elements integrated through their thickness (beams, plates, shells).
// The integration point lies at the signed distance z along the unit normal N of the
// mid-surface. Beside the quantities at the point held by Met_abstraite, the metric keeps
// the same quantities on the mid-surface (prefix a: aM0, aiB_t, ...), the normals at 0, t
// and t+dt, and the curvature of the mid-surface with its variations, computed by a
// derived class.
//
// The drivers take two entries of shape data: entry 1 the mid-surface derivatives and
// values at the surface point, entry 2 the thickness vector, whose first component is z.
// The natural base at the point is the derivative of M = aM + z N:
//   g_a = a_a - z b_ab a^b   (b_ab curvature of the mid-surface, a^b its dual base),
// and its variations are the exact derivatives of that expression.

#include "containers/TabOper.h"
#include "kinematics/Met_abstraite.h"

class Met_PiPoCo : public Met_abstraite
{
 public:
  // Empty metric: no container, empty curvature data and normals.
  Met_PiPoCo();
  // dim_base 2 (beam in the plane: one curvature component) or 3 (three components b11,
  // b12, b22); dim_base 1 stops. Creates the listed containers of both sets.
  Met_PiPoCo(int dim_base, int nbvec_base, const DdlElement& tab_ddl,
             const Tableau<Enum_variable_metrique>& tab_var, int nomb_noeud);
  // Deep copy of both sets and of the curvature data; the normals start at zero.
  Met_PiPoCo(const Met_PiPoCo& a);
  ~Met_PiPoCo() override;

  // Refused: stops.
  Met_abstraite& operator=(const Met_abstraite& met) override;
  // Adds the listed quantities to both sets; a quantity new to the mid-surface set is
  // appended to tab_var once more.
  void PlusInitVariables(Tableau<Enum_variable_metrique>& tab) override;

  // Point at the integration point: M = aM + z N (phi is the thickness vector, z = phi(1));
  // the mid-surface point and the normal of the same time must be computed before.
  using Met_abstraite::Calcul_M0;
  using Met_abstraite::Calcul_Mt;
  using Met_abstraite::Calcul_Mtdt;
  void Calcul_M0(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud) override;
  void Calcul_Mt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud) override;
  void Calcul_Mtdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud) override;
  // Natural base at the integration point from the mid-surface bases and the curvature of
  // the same time (phi is the thickness vector); the nodes and dphi are not read.
  using Met_abstraite::Calcul_giB_0;
  using Met_abstraite::Calcul_giB_t;
  using Met_abstraite::Calcul_giB_tdt;
  void Calcul_giB_0(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                    const Vecteur& phi) override;
  void Calcul_giB_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                    const Vecteur& phi) override;
  void Calcul_giB_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                      const Vecteur& phi) override;
  // Variations of that base over every position degree of freedom.
  void D_giB_t(const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi) override;
  void D_giB_tdt(const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi) override;

  // Member-wise assignment of both sets, curvature data and normals.
  virtual Met_PiPoCo& operator=(const Met_PiPoCo& a);
  // Unit normal to the mid-surface: a_1 x a_2 normalised.
  virtual void Calcul_N_0();
  virtual void Calcul_N_t();
  virtual void Calcul_N_tdt();
  // Curvature of the mid-surface at a time, with the layout of curb_0; may read the
  // mid-surface bases of that time, which the caller has computed.
  virtual const Vecteur& courbure_0(const Tableau<Noeud*>& tabnoeud) = 0;
  virtual const Vecteur& courbure_t(const Tableau<Noeud*>& tabnoeud) = 0;
  virtual const Vecteur& courbure_tdt(const Tableau<Noeud*>& tabnoeud) = 0;
  // Curvature into curb and its variations, one Vecteur per position degree of freedom,
  // into dcurb; may read the mid-surface bases and their variations of that time.
  virtual void Dcourbure_t(const Tableau<Noeud*>& tabnoeud, Vecteur& curb, TabOper<Vecteur>& dcurb) = 0;
  virtual void Dcourbure_tdt(const Tableau<Noeud*>& tabnoeud, Vecteur& curb, TabOper<Vecteur>& dcurb) = 0;

  // ---- drivers: taDphi(1) and taPhi(1) the mid-surface data at the surface point,
  // taPhi(2) the thickness vector (taDphi(2) must exist, it is not read). The records
  // hold the quantities at the integration point; gradV_instantane is not used and the
  // quantities at 0 are computed at every call.
  using Met_abstraite::Cal_explicit_t;
  using Met_abstraite::Cal_explicit_tdt;
  using Met_abstraite::Cal_implicit;
  using Met_abstraite::Cal_InfoImp;
  using Met_abstraite::Cal_InfoExp_t;
  using Met_abstraite::Cal_InfoExp_tdt;
  const Expli& Cal_explicit_t(const Tableau<Noeud*>& tabnoeud, bool gradV_instantane,
                              Tableau<const Mat_pleine*>& taDphi, int nomb_noeud,
                              Tableau<const Vecteur*>& taPhi, bool premier_calcul);
  const Expli_t_tdt& Cal_explicit_tdt(const Tableau<Noeud*>& tabnoeud, bool gradV_instantane,
                                      Tableau<const Mat_pleine*>& taDphi, int nomb_noeud,
                                      Tableau<const Vecteur*>& taPhi, bool premier_calcul);
  const Impli& Cal_implicit(const Tableau<Noeud*>& tabnoeud, bool gradV_instantane,
                            Tableau<const Mat_pleine*>& taDphi, int nomb_noeud,
                            Tableau<const Vecteur*>& taPhi, bool premier_calcul);
  // Simple forms: the mid-surface set and the curvature as the last full call at the same
  // surface point left them.
  const Expli& Cal_explicit_simple_t(const Tableau<Noeud*>& tabnoeud, bool gradV_instantane,
                                     Tableau<const Mat_pleine*>& taDphi, int nomb_noeud,
                                     Tableau<const Vecteur*>& taPhi, bool premier_calcul);
  const Expli_t_tdt& Cal_explicit_simple_tdt(const Tableau<Noeud*>& tabnoeud, bool gradV_instantane,
                                             Tableau<const Mat_pleine*>& taDphi, int nomb_noeud,
                                             Tableau<const Vecteur*>& taPhi, bool premier_calcul);
  const Impli& Cal_implicit_simple(const Tableau<Noeud*>& tabnoeud, bool gradV_instantane,
                                   Tableau<const Mat_pleine*>& taDphi, int nomb_noeud,
                                   Tableau<const Vecteur*>& taPhi, bool premier_calcul);
  // Mass: the mid-surface quantities at 0 (base, metric, Jacobian) at the surface point of
  // dphi and phi; the mass of these elements is carried by their mid-surface.
  const Dynamiq& Cal_pourMatMass(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                                 const Vecteur& phi) override;
  // Points, bases and metric tensors at 0 and t+dt (or t); no variation.
  const InfoImp& Cal_InfoImp(const Tableau<Noeud*>& tabnoeud, Tableau<const Mat_pleine*>& taDphi,
                             Tableau<const Vecteur*>& taPhi, int nomb_noeud);
  const InfoExp_t& Cal_InfoExp_t(const Tableau<Noeud*>& tabnoeud, Tableau<const Mat_pleine*>& taDphi,
                                 Tableau<const Vecteur*>& taPhi, int nomb_noeud);
  const InfoExp_tdt& Cal_InfoExp_tdt(const Tableau<Noeud*>& tabnoeud,
                                     Tableau<const Mat_pleine*>& taDphi,
                                     Tableau<const Vecteur*>& taPhi, int nomb_noeud);

  // ---- read access, values of the last computation
  const Vecteur& Curb_0() const { return curb_0; }
  const Vecteur& Curb_t() const { return curb_t; }
  const Vecteur& Curb_tdt() const { return curb_tdt; }
  const TabOper<Vecteur>& Dcurb_t() const { return dcurb_t; }
  const TabOper<Vecteur>& Dcurb_tdt() const { return dcurb_tdt; }
  const Coordonnee& N0() const { return N_0; }
  const Coordonnee& Nt() const { return N_t; }
  const Coordonnee& Ntdt() const { return N_tdt; }
  // Mid-surface containers (null when not requested).
  const Coordonnee* AM0() const { return aM0.get(); }
  const Coordonnee* AMt() const { return aMt.get(); }
  const Coordonnee* AMtdt() const { return aMtdt.get(); }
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
  const Tableau<BaseB>* D_aiB_t() const { return d_aiB_t.get(); }
  const Tableau<BaseB>* D_aiB_tdt() const { return d_aiB_tdt.get(); }
  const Tableau<BaseH>* D_aiH_t() const { return d_aiH_t.get(); }
  const Tableau<BaseH>* D_aiH_tdt() const { return d_aiH_tdt.get(); }
  const Tableau<Coordonnee>* D_aMt() const { return d_aMt.get(); }
  const Tableau<TenseurBB*>& D_aijBB_t() const { return d_aijBB_t; }
  const Tableau<TenseurHH*>& D_aijHH_tdt() const { return d_aijHH_tdt; }
  const Vecteur& D_ajacobien_t() const { return d_ajacobien_t; }

 protected:
  Vecteur curb_0, curb_t, curb_tdt;        // curvature of the mid-surface
  TabOper<Vecteur> dcurb_t, dcurb_tdt;     // its variations, one entry per position dof
  Coordonnee N_0, N_t, N_tdt;              // unit normal to the mid-surface

  // Mid-surface set; owned containers, null when not requested, copied in place where
  // they can be (tensors are assigned without a change of dimension).
  using PtrTenseurBBa = PtrCopie<TenseurBB, CopieTenseurNevez<TenseurBB, false>>;
  using PtrTenseurHHa = PtrCopie<TenseurHH, CopieTenseurNevez<TenseurHH, false>>;
  PtrPoint aM0, aMt, aMtdt;
  PtrPoints d_aMt, d_aMtdt;
  PtrCopie<BaseB> aiB_0, aiB_t, aiB_tdt;
  PtrCopie<BaseH> aiH_0, aiH_t, aiH_tdt;
  PtrTenseurBBa aijBB_0, aijBB_t, aijBB_tdt;
  PtrTenseurHHa aijHH_0, aijHH_t, aijHH_tdt;
  double ajacobien_0, ajacobien_t, ajacobien_tdt;
  PtrCopie<Tableau<BaseB>> d_aiB_t, d_aiB_tdt;
  PtrCopie<Tableau<BaseH>> d_aiH_t, d_aiH_tdt;
  // Tables of owned tensors, empty when absent.
  Tableau<TenseurBB*> d_aijBB_t, d_aijBB_tdt;
  Tableau<TenseurHH*> d_aijHH_t, d_aijHH_tdt;
  Vecteur d_ajacobien_t, d_ajacobien_tdt;

  // Storage of the mid-surface set.
  void AllocPiPoCo();                                    // containers of tab_var
  void DeAllocPiPoCo(Tableau<Enum_variable_metrique>& tab); // releases the listed ones
  void Copie_metPiPoCo(const Met_PiPoCo& a);             // containers and tensor tables

  // Number of position degrees of freedom of the layout.
  int Nbddl_X() const;
  // Whether the mid-surface container of val exists; whether val is a mid-surface quantity.
  bool Existe_PiPoCo(Enum_variable_metrique val) const;
  static bool Quantite_PiPoCo(Enum_variable_metrique val);
  // Creates or releases the mid-surface container of one quantity.
  void Creation_PiPoCo(Enum_variable_metrique val);
  void Liberation_PiPoCo(Enum_variable_metrique val);

  // Steps of the drivers.
  void Zero_variations(Tableau<BaseB>* d_gB, Tableau<BaseH>* d_gH);
  void Surface_0(const Tableau<Noeud*>& tab, const Mat_pleine& D, int n, const Vecteur& phi);
  void Surface_t(const Tableau<Noeud*>& tab, const Mat_pleine& D, int n, const Vecteur& phi);
  void Surface_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& D, int n, const Vecteur& phi);
  void Variation_surface_t(const Mat_pleine& D, int n, const Vecteur& phi);
  void Variation_surface_tdt(const Mat_pleine& D, int n, const Vecteur& phi);
  // Adds the part of the dual-base variation along the normal N (aHH the contravariant
  // metric of the mid-surface).
  void Complement_normal(const Tableau<BaseB>& daB, const TenseurHH& aHH, const Coordonnee& N,
                         Tableau<BaseH>& daH) const;
  // g_a = a_a - z b_ab a^b into vectors 1..nbvec_base of gB.
  void Base_epaisseur(const BaseB& aB, const BaseH& aH, const Vecteur& curb, double z, BaseB& gB) const;
  // Its variations over every position degree of freedom.
  void Var_base_epaisseur(const Tableau<BaseB>& daB, const BaseH& aH, const Tableau<BaseH>& daH,
                          const Vecteur& curb, const TabOper<Vecteur>& dcurb, double z,
                          Tableau<BaseB>& dgB) const;
  // Curvature component b_ab of the layout of curb (one component for a beam).
  double B_ab(const Vecteur& curb, int a, int b) const;
  // Normal from vectors 1 and 2 of aB.
  static void Normale(const BaseB& aB, Coordonnee& N);
  // Point at distance z along N from aM.
  static void Point_epaisseur(const Coordonnee& aM, const Coordonnee& N, double z, Coordonnee& M);
};

#endif
