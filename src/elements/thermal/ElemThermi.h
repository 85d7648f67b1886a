#ifndef ELEMTHERMI_H
#define ELEMTHERMI_H

// The abstract heat-conduction element: what every thermal element kind shares. It is
// built on the plan of the mechanical base, with the temperature as unknown, the
// temperature gradient in place of the strain, the heat flux in place of the stress and a
// thermo-physical law in place of the mechanical law. It holds the law pointers, the
// strain computers that interpolate TEMP and its gradient, the per-point saved records
// and energies, the density of the capacity matrix and the hourglass-control data, and it
// runs the generic point loops that the concrete kinds call with their own tables.
//
// A concrete kind owns its point table (pts_thermi designates it), sizes the per-point
// tables, creates the strain computers, aims metrique at its kind's metric and borrows
// the residual, stiffness and mass storage of its kind (Element). Element evaluations are
// not reentrant: the kind's storage and the class-wide data are shared.

#include <iosfwd>
#include <string>

#include "containers/Tableau.h"
#include "elements/Element.h"
#include "elements/ErrJacobienNegatif_ElemMeca.h"
#include "elements/ErrVarJacobienMini_ElemMeca.h"
#include "enums/Enum_StabHourglass.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"
#include "points/EnergieThermi.h"

class BaseB;
class BaseH;
class BlocGen;
class CompFrotAbstraite;
class Coordonnee;
class CoordonneeB;
class CoordonneeH;
class Courbe1D;
class DdlElement;
class Ddl_enum_etendu;
class ElemGeomC0;
class ElFrontiere;
class LesFonctions_nD;
class LesPtIntegThermiInterne;
class LoiAbstraiteGeneral;
class Mat_pleine;
class Noeud;
class ParaAlgoControle;
class TypeQuelconque;
class UtilLecture;
class Vecteur;
template <class T> class Tableau2;

// A point's Jacobian is not positive (or not finite) and the control parameters ask to
// stop the evaluation; the algorithms treat it as the mechanical one (step control).
class ErrJacobienNegatif_ElemThermi : public ErrJacobienNegatif_ElemMeca {};
// A point's Jacobian changed beyond the allowed ratio from its initial value.
class ErrVarJacobienMini_ElemThermi : public ErrVarJacobienMini_ElemMeca {};

class ElemThermi : public Element
{
 public:
  // Geometric (first) and initial (second) matrices; the thermal kinds give none.
  struct MatGeomInit
  {
    MatGeomInit(Mat_pleine* geom, Mat_pleine* init) : matGeom(geom), matInit(init) {}
    Mat_pleine* matGeom;
    Mat_pleine* matInit;
  };

  // ------------------------------------------------------------ construction
  // (bodies in ElemThermi.cc) Every form gives the problem type THERMIQUE.
  // Mesh 0, element number -3.
  ElemThermi();
  ElemThermi(int num_maill, int num_id);
  ElemThermi(int num_maill, int num_id, const Tableau<Noeud*>& tab);
  ElemThermi(int num_maill, int num_id, Enum_interpol id_interpol, Enum_geom id_geom, std::string info = "");
  ElemThermi(int num_maill, int num_id, const std::string& nom_interpol, const std::string& nom_geom,
             std::string info = "");
  ElemThermi(int num_maill, int num_id, const Tableau<Noeud*>& tab, Enum_interpol id_interpol, Enum_geom id_geom,
             std::string info = "");
  ElemThermi(int num_maill, int num_id, const Tableau<Noeud*>& tab, const std::string& nom_interpol,
             const std::string& nom_geom, std::string info = "");
  // Copy: strain computers rebuilt on the copy's nodes (face and edge ones on the copy's
  // frontiers when it has them), per-point records new and assigned from the source's,
  // laws and metric shared, pts_thermi null (the kind aims it at its own table),
  // premier_calcul true, no hourglass element nor matrix (kind and coefficient kept).
  ElemThermi(const ElemThermi& elt);
  ElemThermi& operator=(const ElemThermi&) = delete;
  // Deletes what the element owns; neither the points, the laws nor the metric.
  ~ElemThermi() override;

  // ------------------------------------------------------------ Element slots filled here
  // (bodies in ElemThermi_implicite.cc) 1 when complete, else 0 after one line per
  // missing item.
  int TestComplet() override;
  // 0: M is outside the element, 1 inside, 2 on its frontier; theta (when given) receives
  // the local coordinates found. The three forms use the geometry at 0, t, t+dt.
  int Interne_0(const Coordonnee& M, Coordonnee* theta) override;
  int Interne_t(const Coordonnee& M, Coordonnee* theta) override;
  int Interne_tdt(const Coordonnee& M, Coordonnee* theta) override;
  // The flux-density error; 0 before any estimate.
  double Erreur() override;
  // Nothing to reset.
  void Initialisation_avant_chargement() override {}

  // (bodies in ElemThermi_requetes.cc) Orientation test and reversal: cas 0 reverses, 1
  // reverses when every initial Jacobian is negative, -1 reports it; true when reversed.
  bool Modif_orient_elem(int methode) override;
  // Position of point iteg of the frontier of face (edge) num; empty with erreur set when
  // it does not exist.
  Coordonnee CoordPtIntFace(int nface, Enum_dure temps, int iteg, bool& erreur) override;
  Coordonnee CoordPtIntArete(int narete, Enum_dure temps, int iteg, bool& erreur) override;
  // Reference element and number of components of a family (TEMP, FLUXD1, GRADT1,
  // DGRADT1, and X1 / ERREUR for the reference element); another family stops.
  ElemGeomC0& ElementGeometrie(Enum_ddl ddl) const override;
  int NbGrandeurGene(Enum_ddl ddl) const override;

  // (bodies in ElemThermi_frontieres.cc) The frontier of node, edge, face n, built when
  // missing (see Frontiere_elethermi for the layout); null beyond the count.
  ElFrontiere* Frontiere_points(int n, bool force) override;
  ElFrontiere* Frontiere_lineique(int n, bool force) override;
  ElFrontiere* Frontiere_surfacique(int n, bool force) override;
  // Deleting all frontiers deletes every face and edge strain computer; deleting one face
  // or edge deletes that one's.
  void Prise_en_compte_des_consequences_suppression_tous_frontieres() override;
  void Prise_en_compte_des_consequences_suppression_une_frontiere(ElFrontiere* elf) override;
  // (bodies in ElemThermi_complements.cc) Unit normal at a node of a surface element: 1
  // when computed, 0 (normale emptied) for another geometry.
  int CalculNormale_noeud(Enum_dure temps, const Noeud& noeud, Coordonnee& normale) override;

  // (bodies in ElemThermi_resultats.cc) Result names and values.
  List_io<Ddl_enum_etendu> Les_type_de_ddl_internes(bool absolue) const override;
  List_io<TypeQuelconque> Les_type_evolues_internes(bool absolue) const override;
  List_io<TypeQuelconque> Les_types_particuliers_internes(bool absolue) const override;
  List_io<TypeQuelconque> Les_type_quelconque_de_face(bool absolue) const override;
  List_io<TypeQuelconque> Les_type_quelconque_de_arete(bool absolue) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg) override;
  void Grandeur_particuliere_face(bool absolue, List_io<TypeQuelconque>& liTQ, int face, int iteg) override;
  void Grandeur_particuliere_arete(bool absolue, List_io<TypeQuelconque>& liTQ, int arete, int iteg) override;
  void TransfertAjoutAuNoeuds(const List_io<Ddl_enum_etendu>& lietendu, const Tableau<Tableau<double> >& tab_val,
                              int cas) override;
  void TransfertAjoutAuNoeuds(const Tableau<List_io<TypeQuelconque> >& tab_liQ, List_io<TypeQuelconque>& liQ_travail,
                              int cas) override;
  void Accumul_aux_noeuds(const List_io<Ddl_enum_etendu>& lietendu, List_io<TypeQuelconque>& liQ, int cas) override;

  // ------------------------------------------------------------ Element slots left to the kinds
  // (those Element declares pure stay pure; these have an Element body)
  const Tableau<ElFrontiere*>& Frontiere(bool force) override = 0;
  void AfficheVarDual(std::ostream& sort, Tableau<std::string>& valeurs_a_imprimer) override = 0;
  void ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu,
                                   int iteg) override = 0;
  void Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas) override = 0;
  void Ecriture_base_info(std::ostream& sort, int cas) override = 0;

  // ------------------------------------------------------------ slots of the thermal kinds
  // 1. Geometric and initial matrices: not available, stops.
  virtual MatGeomInit MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa);
  // 2-5. Flux degrees of freedom at the nodes.
  virtual void Plus_ddl_Flux() = 0;
  virtual void Inactive_ddl_Flux() = 0;
  virtual void Active_ddl_Flux() = 0;
  virtual void Active_premier_ddl_Flux() = 0;
  // 6. Layout of the first flux component; not defined here, stops.
  virtual const DdlElement& Tableau_de_Flux1() const;
  // 7. One ERREUR per node.
  virtual DdlElement Tableau_de_ERREUR() const;
  // 8. Error of the element: not available, stops.
  virtual void ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur);
  // 9-11. ERREUR at every node: added free with value 0, out of / back in service.
  virtual void Plus_ddl_Erreur();
  virtual void Inactive_ddl_Erreur();
  virtual void Active_ddl_Erreur();
  // 12-13. Prescribed fluxes read from the input; point fluxes in global axes.
  virtual void LectureFlux(UtilLecture* entreePrinc) = 0;
  virtual void FluxAbsolues(Tableau<Vecteur>& tabFlux) = 0;
  // 14. Smallest edge over wave speed.
  virtual double Long_arrete_mini_sur_c(Enum_dure temps) = 0;
  // 15-18. Thickness and section (0 for kinds without them).
  virtual double Epaisseurs(Enum_dure, const Coordonnee&) { return 0.; }
  virtual double EpaisseurMoyenne(Enum_dure) { return 0.; }
  virtual double Section(Enum_dure, const Coordonnee&) { return 0.; }
  virtual double SectionMoyenne(Enum_dure) { return 0.; }
  // 19-20. A new frontier element for edge or face num, with its nodes and layout (owned
  // by the caller); null when the kind has none.
  virtual ElFrontiere* new_frontiere_lin(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) = 0;
  virtual ElFrontiere* new_frontiere_surf(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) = 0;
  // 21. Dimension of the flux and gradient vectors of the kind.
  virtual int Dim_flux_gradT() const = 0;

  // ------------------------------------------------------------ checks
  // The element is complete and every node has its positions at 0 and at t.
  bool FluxAbsoluePossible();

  // ------------------------------------------------------------ accessors
  CompThermoPhysiqueAbstraite* LoiThermo() const { return loi_thermo; }
  CompFrotAbstraite* LoiDeFrottement() const { return loi_frottement; }
  const EnergieThermi& EnergieTotaleElement() const { return energie_element; }
  double Energie_Bulk() const { return energie_bulk_tdt; }
  double Puissance_Bulk() const { return puissance_bulk; }
  double Masse_volumique() const { return masse_volumique; }
  bool Avec_dilatation() const { return avec_dilatation; }
  bool Premier_calcul() const { return premier_calcul; }
  Enum_StabHourglass Type_hourglass() const { return static_cast<Enum_StabHourglass>(type_hourglass); }
  double Coef_hourglass() const { return coef_hourglass; }
  const Tableau<ElemThermi*>& Elements_hourglass() const { return elements_hourglass; }
  bool ErreurDejaCalculee() const { return erreur_flux != nullptr; }

  // ------------------------------------------------------------ commit and roll back
  // (bodies in ElemThermi_flux.cc) Element-level values (first-computation flag, point
  // energies, bulk energy); the kind commits its points and records itself, then calls
  // these.
  void TdtversT_();
  void TversTdt_();

  // ------------------------------------------------------------ restart record
  // (bodies in ElemThermi_base_info.cc) The element's thermal section, case 1 (complete
  // record) or 2 (variable part); it begins with the part common to all elements. The
  // kind writes its point states after it. Another case stops the run.
  void Ecriture_bas_inf(std::ostream& sort, int cas);
  // Reads it back (tabMaillageNoeud: the mesh's nodes by number); the energies go to the
  // state at t. A record whose points are not numbered as the element's stops the run.
  void Lecture_bas_inf(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas);

  // ------------------------------------------------------------ integration-point geometry
  // (bodies in ElemThermi_requetes.cc) Position at temps of point iteg of the reference
  // element of the family of enu; out of range: erreur set and an empty coordinate.
  Coordonnee CoordPtInt(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur);
  // Number of the point of the family of enu nearest to M at temps (ties: the lowest).
  int PtLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M);
  // Smallest distance between two of the first nb_noeud nodes (all when 0) over the wave
  // speed; ConstMath::tresgrand, with a warning, when no wave speed can be had.
  double Interne_Long_arrete_mini_sur_c(Enum_dure temps, int nb_noeud);
  // Natural base at temps at node noeud of the element; valid until the metric's next
  // base computation.
  const BaseB& Gib_elemeca(Enum_dure temps, const Noeud* noeud);
  // Largest (at least 0) and smallest equivalent Young modulus of the mechanical law over
  // the points; 0 without a mechanical law.
  double Calcul_maxi_E_qui(Enum_dure temps);
  double Calcul_mini_E_qui(Enum_dure temps);

  // ------------------------------------------------------------ dynamic relaxation
  // Nodal extended quantity of the dynamic-relaxation mass: unnamed until the first
  // initialisation names it "masse_relax_dyn".
  static Ddl_enum_etendu& Masse_relax_dyn();
  void InitCalculMatriceMassePourRelaxationDynamique(int casMass_relax);
  // Not available for thermal elements: stops.
  void CalculMatriceMassePourRelaxationDynamique(const double& alpha, const double& beta, const double& lambda,
                                                 const double& gamma, const double& theta, int casMass_relax);

  // ------------------------------------------------------------ complements and hourglass
  // (bodies in ElemThermi_complements.cc and ElemThermi_hourglass.cc) Applies one element
  // complement ("masse_volumique", "dilatation_thermique", "integrale_sur_volume_",
  // "integrale_sur_vol_et_temps_"); null for any other first name.
  ElemThermi* Complete_ElemThermi(BlocGen& bloc, LesFonctions_nD* lesFonctions);
  // Hourglass set-up from a block whose first name is the kind and first value the
  // coefficient; internal elements of variant variante on this element's nodes, with loi.
  void Init_hourglass_comp(const ElemGeomC0& geom, const std::string& variante, LoiAbstraiteGeneral* loi,
                           const BlocGen& bloc);
  // Hourglass energy: c times the total energy of internal element 1 (kind 1), else 0.
  double Energie_Hourglass();
  // Builds the frontier sections asked by code (0 faces, edges and points; 1 faces; 2
  // edges; 3 points; 4 faces and edges; 5 faces and points; 6 edges and points) when no
  // section exists, or after deleting all with force. Owned by the element.
  Tableau<ElFrontiere*>& Frontiere_elethermi(int code, bool force);

 protected:
  // ------------------------------------------------------------ point loops
  // (bodies in ElemThermi_implicite.cc) Conduction residual and tangent at t+dt, added
  // into *residu and *raideur (zeroed by the kind); also sets energie_element and the
  // volume. d_grad, d_flux: one vector per ddl, filled by the law; d2_grad: per point a
  // table of second derivatives or null. The Jacobian controls throw
  // ErrJacobienNegatif_ElemThermi and ErrVarJacobienMini_ElemThermi; the law's failures
  // pass. After an exception the accumulators are partly filled. Allocates nothing.
  void Cal_implicit(DdlElement& ddl_elem, Tableau<CoordonneeB>& d_grad, Tableau<Tableau2<CoordonneeB>*>& d2_grad,
                    Tableau<CoordonneeH>& d_flux, int nb_pti, const Vecteur& poids_pti,
                    const ParaAlgoControle& param, bool avec_d2_grad);
  // No explicit residual nor geometric matrices for the thermal kinds: nothing is added.
  void Cal_explicit(DdlElement& ddl_elem, Tableau<CoordonneeB>& d_grad, int nb_pti, const Vecteur& poids_pti,
                    const ParaAlgoControle& param, bool atdt);
  void Cal_matGeom_Init(Mat_pleine& matGeom, Mat_pleine& matInit, DdlElement& ddl_elem,
                        Tableau<CoordonneeB>& d_grad, Tableau<Tableau2<CoordonneeB>*>& d2_grad,
                        Tableau<CoordonneeH>& d_flux, int nb_pti, const Vecteur& poids_pti,
                        const ParaAlgoControle& param, bool avec_d2_grad);
  // Capacity ("mass") matrix of the density over the initial configuration into
  // *mat_masse (a row of the diagonal for the diagonal kinds, square for the consistent
  // one); taphi(i)(j): shape function j at point i.
  void Cal_Mat_masse(DdlElement& ddl_elem, Enum_calcul_masse type, int nb_pti, const Tableau<Vecteur>& taphi,
                     int nb_noeuds, const Vecteur& poids_pti);
  // The point search of Interne_0/t/tdt, with PointM and BaseND already chosen.
  int Interne(Enum_dure temps, const Coordonnee& M, Coordonnee* theta);

  // ------------------------------------------------------------ flux and primary unknowns
  // (bodies in ElemThermi_flux.cc) Flux recovery and error estimates: no effect here.
  void FluxAuNoeud_ResRaid(int nbNoeud, const Tableau<Vecteur>& phi, const Vecteur& poids, Tableau<Vecteur*>& rhs,
                           Mat_pleine& mat, const Tableau<Vecteur>& phiEr, const Vecteur& poidsEr);
  void Cal_ErrElem(int type, double& errElemRelative, double& numerateur, double& denominateur, int nbNoeud,
                   const Tableau<Vecteur>& phi, const Vecteur& poids, const Tableau<Vecteur>& phiEr,
                   const Vecteur& poidsEr);
  void Cal_ErrAuxNoeuds(int nbNoeud, const Tableau<Vecteur>& phi, const Vecteur& poids, Tableau<Vecteur*>& rhs);
  // Adds no degree of freedom.
  void Ad_ddl_Flux(const DdlElement& ddl_flux);
  // The unknowns of the layout, node by node, out of / back in service.
  void Inact_ddl_primaire(DdlElement& ddl);
  void Act_ddl_primaire(DdlElement& ddl);
  void Inact_ddl_Flux(DdlElement& ddl_flux);
  void Act_ddl_Flux(DdlElement& ddl_flux);
  // FLUXD1 back in service at every node (which must carry it).
  void Act_premier_ddl_Flux();
  // Reads one global flux per point from the current record into tabFlux (contravariant
  // components with the metric at t); premier: first call of the kind.
  void LectureDesFlux(bool premier, UtilLecture* entreePrinc, Tableau<CoordonneeH*>& tabFlux);
  // tab(i) := the flux of point i in global axes (metric at t).
  void FluxEnAbsolues(bool premier, Tableau<CoordonneeH*>& tabFlux, Tableau<Vecteur>& tab);

  // ------------------------------------------------------------ hourglass control
  // (bodies in ElemThermi_hourglass.cc) Adds the internal elements' contribution (scaled
  // by the coefficient) to the residual and tangent, or to the residual at t+dt (atdt)
  // or t; nothing for kind 0.
  void Cal_implicit_hourglass();
  void Cal_explicit_hourglass(bool atdt);

  // ------------------------------------------------------------ external loads
  // (bodies in ElemThermi_charges.cc) Added into the residual (and stiffness) of face
  // nface, edge narete or the element, zeroed by the caller; node after node, component
  // after component. atdt: geometry at t+dt (else t).
  Vecteur* SM_charge_surf_E(DdlElement& ddl, int nface, const Tableau<Vecteur>& taphi, int nbne,
                            const Vecteur& poids, const Coordonnee& force, const ParaAlgoControle& pa, bool atdt);
  ResRaid SMR_charge_surf_I(DdlElement& ddl, int nface, const Tableau<Vecteur>& taphi, int nbne,
                            const Vecteur& poids, const Coordonnee& force, const ParaAlgoControle& pa);
  Vecteur* SM_charge_pres_E(DdlElement& ddl, int nface, const Tableau<Vecteur>& taphi, int nbne,
                            const Vecteur& poids, double pression, const ParaAlgoControle& pa, bool atdt);
  ResRaid SMR_charge_pres_I(DdlElement& ddl, int nface, const Tableau<Vecteur>& taphi, int nbne,
                            const Vecteur& poids, double pression, const ParaAlgoControle& pa);
  Vecteur* SM_charge_line_E(DdlElement& ddl, int narete, const Tableau<Vecteur>& taphi, int nbne,
                            const Vecteur& poids, const Coordonnee& force, const ParaAlgoControle& pa, bool atdt);
  ResRaid SMR_charge_line_I(DdlElement& ddl, int narete, const Tableau<Vecteur>& taphi, int nbne,
                            const Vecteur& poids, const Coordonnee& force, const ParaAlgoControle& pa);
  Vecteur* SM_charge_line_Suiv_E(DdlElement& ddl, int narete, const Tableau<Vecteur>& taphi, int nbne,
                                 const Vecteur& poids, const Coordonnee& force, const ParaAlgoControle& pa,
                                 bool atdt);
  ResRaid SMR_charge_line_Suiv_I(DdlElement& ddl, int narete, const Tableau<Vecteur>& taphi, int nbne,
                                 const Vecteur& poids, const Coordonnee& force, const ParaAlgoControle& pa);
  Vecteur* SM_charge_surf_Suiv_E(DdlElement& ddl, int nface, const Tableau<Vecteur>& taphi, int nbne,
                                 const Vecteur& poids, const Coordonnee& force, const ParaAlgoControle& pa,
                                 bool atdt);
  ResRaid SMR_charge_surf_Suiv_I(DdlElement& ddl, int nface, const Tableau<Vecteur>& taphi, int nbne,
                                 const Vecteur& poids, const Coordonnee& force, const ParaAlgoControle& pa);
  Vecteur* SM_charge_vol_E(DdlElement& ddl, const Tableau<Vecteur>& taphi, int nbne, const Vecteur& poids,
                           const Coordonnee& force, const ParaAlgoControle& pa, bool atdt);
  void SMR_charge_vol_I(DdlElement& ddl, const Tableau<Vecteur>& taphi, int nbne, const Vecteur& poids,
                        const Coordonnee& force, const ParaAlgoControle& pa);
  Vecteur* SM_charge_hydro_E(DdlElement& ddl, int nface, const Tableau<Vecteur>& taphi, int nbne,
                             const Vecteur& poids, const Coordonnee& dir_normale, const double& poidvol,
                             const Coordonnee& point_surface, const ParaAlgoControle& pa, bool atdt);
  ResRaid SMR_charge_hydro_I(DdlElement& ddl, int nface, const Tableau<Vecteur>& taphi, int nbne,
                             const Vecteur& poids, const Coordonnee& dir_normale, const double& poidvol,
                             const Coordonnee& point_surface, const ParaAlgoControle& pa);
  // (bodies in ElemThermi_hydrodyna.cc) Motion through a fluid at rest of density poidvol
  // on face (3D), edge (2D) or end point (1D) nfront.
  Vecteur* SM_charge_hydrodyn_E(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne, Courbe1D* frot_fluid,
                                const Vecteur& poids, Courbe1D* coef_aero_n, int nfront, const double& coef_mul,
                                Courbe1D* coef_aero_t, const ParaAlgoControle& pa, bool atdt);
  ResRaid SM_charge_hydrodyn_I(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne, Courbe1D* frot_fluid,
                               const Vecteur& poids, DdlElement& ddl, Courbe1D* coef_aero_n, int nfront,
                               const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa);

  // ------------------------------------------------------------ results
  // (bodies in ElemThermi_resultats.cc) cas: 1 or 11 points and bases of the implicit
  // computation, 2 or 12 of the explicit one at t+dt (1 and 2: first output call of the
  // kind).
  Tableau<double> Valeur_multi(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu, int iteg,
                               int cas);
  void Valeurs_Tensorielles(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg, int cas);
  // Printout of every point (all blocks when tab is empty).
  void VarDualSort(std::ostream& sort, Tableau<std::string>& tab, int affiche, int cas);
  // Block num (1 to 11) of one point, in the form of the flux's dimension.
  void AffDefCont(std::ostream& sort, CompThermoPhysiqueAbstraite::SaveResul* saveDon, CoordonneeB& gradTB,
                  Coordonnee& gradT, double& normeGradT, CoordonneeB& DgradTB, Coordonnee& DgradT,
                  double& normeDgradT, CoordonneeH& fluxDH, Coordonnee& fluxD, double& normeFlux,
                  double& temperature, int num);
  void AffDefCont1D(std::ostream& sort, CompThermoPhysiqueAbstraite::SaveResul* saveDon, CoordonneeB& gradTB,
                    Coordonnee& gradT, double& normeGradT, CoordonneeB& DgradTB, Coordonnee& DgradT,
                    double& normeDgradT, CoordonneeH& fluxDH, Coordonnee& fluxD, double& normeFlux,
                    double& temperature, int num);
  void AffDefCont2D(std::ostream& sort, CompThermoPhysiqueAbstraite::SaveResul* saveDon, CoordonneeB& gradTB,
                    Coordonnee& gradT, double& normeGradT, CoordonneeB& DgradTB, Coordonnee& DgradT,
                    double& normeDgradT, CoordonneeH& fluxDH, Coordonnee& fluxD, double& normeFlux,
                    double& temperature, int num);
  void AffDefCont3D(std::ostream& sort, CompThermoPhysiqueAbstraite::SaveResul* saveDon, CoordonneeB& gradTB,
                    Coordonnee& gradT, double& normeGradT, CoordonneeB& DgradTB, Coordonnee& DgradT,
                    double& normeDgradT, CoordonneeH& fluxDH, Coordonnee& fluxD, double& normeFlux,
                    double& temperature, int num);

  // ------------------------------------------------------------ fields
  double energie_bulk_t = 0.;    // bulk-viscosity energy at t
  double energie_bulk_tdt = 0.;  // the same at t+dt
  double puissance_bulk = 0.;    // bulk-viscosity power
  // Point states; a member of the concrete kind, which sets it (not owned).
  LesPtIntegThermiInterne* pts_thermi = nullptr;
  Loi_comp_abstraite* loi_meca = nullptr;             // mechanical law; never set by the thermal kinds
  CompThermoPhysiqueAbstraite* loi_thermo = nullptr;  // thermo-physical law; shared (registry)
  CompFrotAbstraite* loi_frottement = nullptr;        // friction law or null; shared
  bool avec_dilatation = false;                       // thermal-dilatation flag, handed to the law
  Met_abstraite* metrique = nullptr;                  // metric of the kind; shared
  Deformation* defo = nullptr;                        // strain over the main points; owned
  Deformation* defo_erreur = nullptr;                 // strain over the error points; owned
  Tableau<Deformation*> defo_faces;                   // strain of face n, or null; owned
  Tableau<Deformation*> defo_aretes;                  // strain of edge n, or null; owned
  Deformation* defo_masse = nullptr;                  // strain over the capacity points; owned
  double* erreur_flux = nullptr;                      // flux-density error or null; owned
  Tableau<Loi_comp_abstraite::SaveResul*> save_loi_meca;             // per point, null entries; owned
  Tableau<CompThermoPhysiqueAbstraite::SaveResul*> save_loi_thermo;  // per point; owned
  Tableau<Deformation::SaveDefResul*> save_defo;                     // per point; owned
  Tableau<EnergieThermi> energies_tdt;  // point energies at t+dt
  Tableau<EnergieThermi> energies_t;    // point energies at t
  EnergieThermi energie_element;        // sum of the point energies times their weighted Jacobian
  bool premier_calcul = true;           // true until the first commit; handed to the law
  double masse_volumique = Element::masse_volumique_defaut;  // density (default: not given)
  int type_hourglass = STABHOURGLASS_NON_DEFINIE;             // an Enum_StabHourglass
  Tableau<ElemThermi*> elements_hourglass;                    // internal hourglass elements; owned
  double coef_hourglass = 0.;                                 // hourglass coefficient
  Mat_pleine* raideur_hourglass = nullptr;                    // stored hourglass tangent; owned

  // ------------------------------------------------------------ class-wide data
  // Position and bases operations of the metric used by the point search, set by
  // Interne_0/t/tdt just before it.
  typedef const Coordonnee& (Met_abstraite::*Operation_PointM)(const Tableau<Noeud*>&, const Vecteur&);
  typedef void (Met_abstraite::*Operation_BaseND)(const Tableau<Noeud*>&, const Mat_pleine&, const Vecteur&,
                                                  BaseB&, BaseH&);
  static Operation_PointM PointM;
  static Operation_BaseND BaseND;

 private:
  // Frees the owned members (destructor).
  void Libere_possessions() noexcept;
  // Jacobian checks of point ni; false when the point is to be dropped.
  bool Verif_jacobien(int ni, double jacobien, double jacobien_0, const ParaAlgoControle& param) const;
  // One frontier of section 1 (faces), 2 (edges) or 3 (points).
  ElFrontiere* Frontiere_une(int section, int num, bool force);
  // A new frontier num of a section, from the kind's builder (faces, edges) or a point.
  ElFrontiere* Nouvelle_frontiere(int section, int num) override;
  // Reverses the node order by the reference element's inverse connectivity.
  void Inverse_noeuds();
};

#endif
