#ifndef ELEMPOINT_H
#define ELEMPOINT_H

// One-node mechanical element of the UMAT service (kind POINT): it stands for one element
// of an outside finite-element code, its integration points for that element's material
// points. Its kinematics come from the kind's UMAT record, not from node interpolation;
// CalculUmatAbaqus hands them to the law and leaves stress, tangent and energies in the
// record. It computes no stiffness of its own. All elements of a kind share one record,
// one metric and one set of matrices; the kind's first instance (the program's prototype)
// holds nothing.

#include <iosfwd>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "elements/ElemMeca.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "points/LesPtIntegMecaInterne.h"
#include "reference_elements/GeomPoint.h"
#include "umat/Met_ElemPoint.h"
#include "umat/UmatAbaqus.h"

class ElemPoint : public ElemMeca
{
 public:
  // Counts of the kinds: nodes, integration points of the reference and of the mass rule.
  struct NombresConstruire
  {
    int nbNoeuds = 1;
    int nbPtInteg = 1;
    int nbPtIntegMasse = 1;
  };

  // The request in progress, pointers into the kind's record.
  struct IncreElemPtint
  {
    int* increment = nullptr;  // KINC; -1 announces the end of the service
    int* step = nullptr;       // KSTEP
    int* element = nullptr;    // NOEL
    int* ptInteg = nullptr;    // NPT
    double* temps = nullptr;   // time at t+dt
    double* deltaT = nullptr;  // time increment
    std::string* materiau = nullptr;  // CMNAME
  };

  // Data shared by the elements of one kind (d: the kind's tensor dimension).
  class DonneeCommune
  {
   public:
    DonneeCommune(int d, const DdlElement& ddl, const DdlElement& ddlSig,
                  const Tableau<Enum_variable_metrique>& variables);
    DonneeCommune(const DonneeCommune& a);
    DonneeCommune& operator=(const DonneeCommune&) = delete;
    ~DonneeCommune();

    GeomPoint geomPoint;
    DdlElement ddlElem;
    Met_ElemPoint metPoint;
    Mat_pleine matriceGeometrique;
    Mat_pleine matriceInitiale;
    Tableau<TenseurBB*> varEpsBB;                 // owned
    Tableau<TenseurHH*> varSigHH;                 // owned
    Tableau<Tableau2<TenseurBB*> > var2GijBB;     // owned
    DdlElement ddlSigma;
    DdlElement ddlSig11;
    Tableau<Vecteur*> vecteursErreur;             // owned
    Mat_pleine matriceErreur;
    GeomPoint geomErreur;
    Vecteur residuInterne;
    Mat_pleine raideurInterne;
    Tableau<Vecteur*> residusExternes;            // owned
    Tableau<Mat_pleine*> raideursExternes;        // owned
    Tableau<Vecteur*> residusPoints;              // no point frontier load: empty
    Tableau<Mat_pleine*> raideursPoints;
    Mat_pleine matriceMasse;
    GeomPoint geomMasse;
    UmatAbaqus umat;
    IncreElemPtint encours;

   private:
    void Vise_encours();
    void Libere() noexcept;
  };

  // Flags and count of one kind.
  struct UneFois
  {
    UneFois() = default;
    UneFois(const UneFois&) = delete;
    UneFois& operator=(const UneFois&) = delete;
    ~UneFois();
    DonneeCommune* doCo = nullptr;  // built by the kind's first initialised element
    unsigned residuPrem_t = 0;
    unsigned residuPrem_tdt = 0;
    unsigned CalimpPrem = 0;
    unsigned dualSortbiel = 0;
    unsigned massePrem = 0;
    unsigned pointPhysPrem = 0;
    int nbInstances = 0;  // living elements of the kind, prototype included
  };

  // Builder of the kind POINT.
  class ConstrucElemPoint : public Element::ConstrucElement
  {
   public:
    void Enregistre();
    Element* NouvelElement(int num_maillage, int num_elt) override;
    bool Element_possible() override { return true; }
  };

  static UneFois unefois_Point;
  static const NombresConstruire nombre_V;
  static ConstrucElemPoint construcElemPoint;

  // d: tensor dimension, -1 for the space dimension.
  explicit ElemPoint(int d);
  ElemPoint(int num_maillage, int num_elt, int d);
  ElemPoint(UneFois& u, Enum_geom g, int d);
  ElemPoint(UneFois& u, Enum_geom g, int num_maillage, int num_elt, int d);
  // Refused while the kind's only instance is its prototype.
  ElemPoint(const ElemPoint& a);
  ElemPoint& operator=(const ElemPoint&) = delete;
  ~ElemPoint() override;

  // ---- the UMAT service
  // The element's single node is noe, which receives its positions.
  virtual void Associer_noeud(Noeud* noe);
  // Grows the integration points to the record's point number.
  virtual void InitialisationUmatAbaqus() { InitialisationUmatAbaqus_interne(3); }
  void InitialisationUmatAbaqus_interne(int d);
  // Evaluates the law at the point of the current request of the kind's record.
  void CalculUmatAbaqus(ParaAlgoControle& pa);
  // nb integration points of tensor dimension d (-1: space dimension), fresh histories for
  // the added ones.
  void ChangeNombrePtinteg(int nb, int d);
  // Evaluations of point 1 since the last commit (-1 right after a commit).
  int NbIteration() const { return nbIteration; }
  int NbPtInteg_umat() const { return nbpti; }
  const LesPtIntegMecaInterne& Points() const { return tabPtInteg; }
  // The kind's record.
  UmatAbaqus& Umat() const { return unefois->doCo->umat; }
  // The pointers of the request in progress of the kind POINT.
  static IncreElemPtint& IncreElemPtint_encours();
  // Reads the next request into the record of the kind POINT; false when the client closed
  // the pipe before a request (end of the service).
  static bool Lecture_Abaqus(bool sans_transfert);
  // Writes the reply from the record of the element's kind.
  void Ecriture_Abaqus(bool sans_transfert);

  // ---- element operations
  int TestComplet() override;
  void Libere() override;
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud) override;
  ResRaid Calcul_implicit(const ParaAlgoControle& pa) override;
  Vecteur* CalculResidu_t(const ParaAlgoControle& pa) override { return CalculResidu(false, pa); }
  Vecteur* CalculResidu_tdt(const ParaAlgoControle& pa) override { return CalculResidu(true, pa); }
  Mat_pleine* CalculMatriceMasse(Enum_calcul_masse type_calcul_masse) override;
  Element* Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD) override;
  void TdtversT() override;
  void TversTdt() override;
  ElemGeomC0& ElementGeometrique() const override { return unefois->doCo->geomPoint; }
  const ElemGeomC0& ElementGeometrique_const() const override { return unefois->doCo->geomPoint; }
  Er_ResRaid ContrainteAuNoeud_ResRaid() override;
  Er_ResRaid ErreurAuNoeud_ResRaid() override;
  const DdlElement& TableauDdl() const override { return unefois->doCo->ddlElem; }
  void Inactive_ddl_primaire() override { Ddl_en_service(unefois->doCo->ddlElem, false); }
  void Active_ddl_primaire() override { Ddl_en_service(unefois->doCo->ddlElem, true); }
  void DefLoi(LoiAbstraiteGeneral* loi) override;
  Element* Complet_Hourglass(LoiAbstraiteGeneral*, const BlocGen&) override { return this; }
  void Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps) override;
  void Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM) override;
  void Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud) override;
  void AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab) override;
  int PointLePlusPres(Enum_dure, Enum_ddl, const Coordonnee&) override { return 1; }
  Coordonnee CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur) override;
  Tableau<double> Valeur_a_diff_temps(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                      int iteg) override;
  void ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg) override;
  const Tableau<ElFrontiere*>& Frontiere(bool force) override { return Frontiere_elemeca(3, force); }
  bool SurfExiste(int) const override { return false; }
  bool AreteExiste(int) const override { return false; }
  void Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  Element* Nevez_copie() const override { return new ElemPoint(*this); }
  void ConstTabDdl() override;
  MatGeomInit MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa) override;
  void Plus_ddl_Sigma() override;
  void Inactive_ddl_Sigma() override;
  void Active_ddl_Sigma() override;
  void Active_premier_ddl_Sigma() override;
  const DdlElement& Tableau_de_Sig1() const override { return unefois->doCo->ddlSig11; }
  void ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur) override;
  void LectureContraintes(UtilLecture* entreePrinc) override;
  void ContraintesAbsolues(Tableau<Vecteur>& tabSig) override;
  double Long_arrete_mini_sur_c(Enum_dure) override { return 0.; }
  ElFrontiere* new_frontiere_lin(int, Tableau<Noeud*>&, DdlElement&) override { return nullptr; }
  ElFrontiere* new_frontiere_surf(int, Tableau<Noeud*>&, DdlElement&) override { return nullptr; }
  int Dim_sig_eps() const override { return 1; }

 protected:
  UneFois* unefois;  // the kind's record
  // Reads the next request into the record of kind u.
  static bool Lecture_genre(UneFois& u, const char* genre, bool sans_transfert);

 private:
  LesPtIntegMecaInterne tabPtInteg;  // states of the element's points
  int nbpti = 1;                     // number of integration points
  int nbIteration = 0;               // see NbIteration

  void Construit(UneFois& u, Enum_geom g, int d, bool numerote);
  void Init(int d);
  static DonneeCommune* Def_DonneeCommune(int d);
  void Destruction();
  void Relie_stockage();
  Vecteur* CalculResidu(bool atdt, const ParaAlgoControle& pa);
  void Declare_t();
  void Declare_impli();
  // Output case from the kind's flags (0: nothing computed yet).
  int Cas_sortie();
};

#endif
