#ifndef ISOVALEURS_GMSH_H
#define ISOVALEURS_GMSH_H

// Iso-value order of the Gmsh output: per mesh, the quantities that can be shown and those
// chosen, in six kinds (degrees of freedom, extended degrees of freedom and typed quantities
// at the nodes; scalar, evolved and particular quantities at the integration points), the
// union of the choices over all meshes with per-mesh presence flags, and the names of the
// result files (one per quantity). At each drawn increment the order brings the element
// quantities to the nodes and writes one view per quantity, in the $NodeData format or in
// the legacy list format.
//
// Files: Isovaleurs_Gmsh.cc (lists, preparation, legacy codes), Isovaleurs_Gmsh_CVisu.cc
// (the .CVisu block), Isovaleurs_Gmsh_transfert.cc (integration-point groups and transfer
// to the nodes), Isovaleurs_Gmsh_vues*.cc (execution and views).

#include <iosfwd>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/EnumTypeGrandeur.h"
#include "enums/Enum_ddl.h"
#include "output/OrdreVisu.h"
#include "quantities/TypeQuelconque.h"

class ElemGeomC0;
class Element;
class Mail_initiale_Gmsh;
class TenseurBB;
class TenseurHH;
class Vecteur;

class Isovaleurs_Gmsh : public OrdreVisu
{
 public:
  // Codes of the legacy list views by Gmsh element type 1 to 15: scalar, vector and tensor
  // views; texte(1) and texte(2) the 2D and 3D text annotations. Built once, read only.
  class ConstructTabScalVecTensGmsh
  {
   public:
    ConstructTabScalVecTensGmsh();
    Tableau<std::string> scal;
    Tableau<std::string> vect;
    Tableau<std::string> tens;
    Tableau<std::string> texte;
  };

  // Key of a group of integration points: the reference element whose points form the
  // group (not owned), the group's name, the degree of freedom whose interpolation chose
  // the reference element, the mesh number. Two keys are equal when they point to the same
  // reference element in the same mesh, whatever their names and degrees of freedom.
  class P_gauss
  {
   public:
    P_gauss() = default;
    P_gauss(const ElemGeomC0* elemgeom_, const std::string& nom_, Enum_ddl enu_, int num_maillage_)
        : elemgeom(elemgeom_), nom(nom_), enu(enu_), num_maillage(num_maillage_)
    {
    }
    bool operator==(const P_gauss& a) const { return elemgeom == a.elemgeom && num_maillage == a.num_maillage; }
    bool operator!=(const P_gauss& a) const { return !(*this == a); }

    const ElemGeomC0* elemgeom = nullptr;
    std::string nom;
    Enum_ddl enu = NU_DDL;
    int num_maillage = 1;
  };

  Isovaleurs_Gmsh();
  // A copy points its element-quantity table at its own global lists.
  Isovaleurs_Gmsh(const Isovaleurs_Gmsh& a);
  Isovaleurs_Gmsh& operator=(const Isovaleurs_Gmsh& a);
  ~Isovaleurs_Gmsh() override = default;

  // ---- order slots
  // At the first and last increments the lists of available quantities are rebuilt (unless
  // listes_faites); the chosen tables keep their content; keeps lesMail and the algorithm's
  // global vectors.
  void Initialisation(ParaGlob*, LesMaillages* lesMail, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*,
                      LesCondLim*, LesContacts* lesContacts, Resultats*, EnumTypeIncre type_incre, int incre,
                      const std::map<std::string, const double*>&, const List_io<TypeQuelconque>& vecteurs_algo,
                      bool listes_faites) override;
  // Brings the chosen quantities to the nodes and writes the views of one increment.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool, LesReferences*,
                LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts* lesContacts, Resultats*,
                UtilLecture& entreePrinc, EnumTypeIncre type_incre, int incre, bool,
                const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override;
  // Console menu of the quantities to show, by kind and mesh by mesh, of the frame of the
  // tensors and of the format; then the order is active and the closing sequence runs. The
  // end of the input ends every menu (the end word is the default of an empty answer).
  void ChoixOrdre() override;
  // The order's block of the .CVisu file; the reading ends with the closing sequence.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;

  // ---- choice of the quantities, one operation per kind: "to" everything available, "de"
  // the defaults, anything else the console menu of the kind, mesh by mesh
  void ChoixIsovaleur_noeud(const std::string& choix);
  void ChoixIsovaleur_ddl_etendu_noeud(const std::string& choix);
  void ChoixIsovaleur_evoluee_noeud(const std::string& choix);
  void ChoixIsovaleur_ddl_ptinteg(const std::string& choix);
  void ChoixIsovaleur_tensorielle_ptinteg(const std::string& choix);
  void ChoixIsovaleur_quelc_ptinteg(const std::string& choix);
  // Console menu of the frame of the tensors (absolute or local); the argument is not used.
  void ParametresGeneraux(const std::string& choix);

  // ---- lists of quantities and their preparation
  // Lists of available quantities of every mesh; nothing when listes_faites.
  void Init_liste_isovaleur(LesMaillages* lesMail, LesContacts* lesContacts, bool listes_faites);
  // A quantity chosen twice in one mesh (it would be two containers at the nodes) is kept
  // once, with a message.
  void VerificationTransfertPossible_et_doublon();
  // Union of the choices over all meshes and the per-mesh presence flags.
  void GlobalisationListSurTousLesMaillagesPourLesNoeuds();
  // One output name per entry of the six global lists (full name and kind suffix).
  void CreatListNomsTousLesGrandeurs();
  // After a choice or a reading: containers, derived choices, doubles removed, union,
  // output names.
  void Sequence_de_fermeture();

  // ---- accessors
  bool Use_hold_gmsh_format() const { return ancien_format; }
  bool Absolue() const { return absolue; }
  const Tableau<List_io<Ddl_enum_etendu> >& Tabnoeud_type_ddl() const { return tabnoeud_type_ddl; }
  const std::list<std::string>& NomsGrandeurSortie() const { return noms_grandeurs_sortie; }
  static const ConstructTabScalVecTensGmsh& TabScalVecTensGmsh() { return tabScalVecTensGmsh; }
  void Jonction_MaillageInitiale(Mail_initiale_Gmsh* mail) { mailInitial = mail; }
  // Read-only views of the lists, for the manager and the tests.
  const Tableau<List_io<Ddl_enum_etendu> >& Tabnoeud_type_ddl_retenu() const { return tabnoeud_type_ddl_retenu; }
  const Tableau<List_io<bool> >& Choix_var_ddl() const { return choix_var_ddl; }
  const Tableau<List_io<Ddl_enum_etendu> >& Tabnoeud_type_ddlEtendu() const { return tabnoeud_type_ddlEtendu; }
  const Tableau<List_io<Ddl_enum_etendu> >& Tabnoeud_type_ddlEtendu_retenu() const
  {
    return tabnoeud_type_ddlEtendu_retenu;
  }
  const Tableau<List_io<TypeQuelconque> >& Tabnoeud_evoluee() const { return tabnoeud_evoluee; }
  const Tableau<List_io<TypeQuelconque> >& Tabnoeud_evoluee_retenu() const { return tabnoeud_evoluee_retenu; }
  const Tableau<List_io<Ddl_enum_etendu> >& Tabelement_type_ddl() const { return tabelement_type_ddl; }
  const Tableau<List_io<Ddl_enum_etendu> >& Tabelement_type_ddl_retenu() const { return tabelement_type_ddl_retenu; }
  const Tableau<List_io<TypeQuelconque> >& Tabelement_evoluee() const { return tabelement_evoluee; }
  const Tableau<List_io<TypeQuelconque> >& Tabelement_evoluee_retenu() const { return tabelement_evoluee_retenu; }
  const Tableau<List_io<TypeQuelconque> >& Tabelement_typeParti() const { return tabelement_typeParti; }
  const Tableau<List_io<TypeQuelconque> >& Tabelement_typeParti_retenu() const { return tabelement_typeParti_retenu; }
  const List_io<Ddl_enum_etendu>& Glob_noeud_ddl_retenu() const { return glob_noeud_ddl_retenu; }
  const List_io<Ddl_enum_etendu>& Glob_elem_ddl_retenu() const { return glob_elem_ddl_retenu; }
  const Tableau<List_io<bool> >& T_existe_noeud_ddl() const { return t_existe_noeud_ddl; }
  const Tableau<List_io<bool> >& T_existe_elem_ddl() const { return t_existe_elem_ddl; }

  // ---- transfer of integration-point and element values to the nodes
  // Groups of integration points and the four maps, at the first drawn increment.
  void ExeOrdrePremierIncrement(const Tableau<int>& tab_mail, LesMaillages* lesMail);
  // Containers at the nodes for the quantities at integration points.
  void InitPremierIncrExecutionTransfertAuxNoeuds();
  // Values at the points carried to the nodes and averaged over the elements of a node.
  void CalculAuxPtInteg(const Tableau<int>& tab_mail, LesMaillages* lesMail);
  // Element quantities accumulated at their nodes.
  void CalculAuxElemAuxNoeuds(const Tableau<int>& tab_mail, LesMaillages* lesMail);
  // Element quantities that are node quantities move to the node lists of available ones.
  void Passage_grandeursDisponiblesAuxNoeuds_elementsVersNoeuds();
  // Chosen node quantities supplied by the elements, and the containers of the chosen node
  // quantities.
  void Passage_grandeursRetenuesAuxNoeuds_elementsVersNoeuds();

  // ---- views (execution, $NodeData format, legacy list format)
  void EcritureAuxNoeuds(const Tableau<int>& tab_mail, LesMaillages* lesMail, int incre, UtilLecture& entreePrinc);
  // Head of a $NodeData view of the result stream sort; its step is the view's next one in
  // that file (entreePrinc counts them), its real tag the time (the iteration for the
  // outputs at iterations).
  void EnteteNodeData(UtilLecture& entreePrinc, std::ostream& sort, int incre, double temps,
                      const std::string& nom, int nb_composante) const;
  void SortirUneViewTypeQuelconque(UtilLecture& entreePrinc, std::ostream& sort, const TypeQuelconque& typ,
                                   EnumType2Niveau enuStructure,
                                   int numero, const Tableau<List_io<bool> >& t_indic_sortie, int nbmail,
                                   const Tableau<int>& tab_mail, EnumTypeGrandeur enugrandeur,
                                   LesMaillages* lesMail, int incre);
  void SortieTenseurHH(std::ostream& sort, const TenseurHH& t) const;
  void SortieTenseurBB(std::ostream& sort, const TenseurBB& t) const;
  void SortieVecteur(std::ostream& sort, const Vecteur& v) const;

  void EcritureAuxNoeuds_ancien_format(const Tableau<int>& tab_mail, LesMaillages* lesMail, int incre,
                                       UtilLecture& entreePrinc);
  void SortieDefCoordonnees_old_format(std::ostream& sort, int incre, int nbmail, const Tableau<int>& tab_mail,
                                       LesMaillages* lesMail) const;
  void SortieUseUneCoordonnee(int incre, std::ostream& sort, bool fin, int num_noeud) const;
  void EnteteView(std::ostream& sort, int incre, const std::string& nom, int num) const;
  void SortirUneViewTypeQuelconque_old_format(std::ostream& sort, const TypeQuelconque_enum_etendu& enu,
                                              EnumType2Niveau enuStructure, int numero,
                                              const Tableau<List_io<bool> >& t_indic_sortie, int nbmail,
                                              const Tableau<int>& tab_mail, EnumTypeGrandeur enugrandeur,
                                              LesMaillages* lesMail, int incre);
  void SortieTenseurHH_ancien_format(std::ostream& sort, const TenseurHH& t) const;
  void SortieTenseurBB_ancien_format(std::ostream& sort, const TenseurBB& t) const;

 protected:
  // Values of the dofs li at point p of element e (the transfer asks here); the element's
  // own computation at t+dt.
  virtual Tableau<double> ValeursAuPtInteg(Element& e, bool absolue, const List_io<Ddl_enum_etendu>& li, int p);
  // Reading of the block from its activity line; a bad value throws (the caller restores).
  // True when it stopped on its end keyword, false on the end of the manager's block.
  bool LectureBloc(UtilLecture& entreePrinc);
  // One list of mesh m from its words; the dofs at nodes and their flags are kept raw
  // until the end of the mesh entry.
  void LectureListe(int liste, int m, const std::vector<std::string>& mots, std::vector<Ddl_enum_etendu>& ddl_bruts,
                    std::vector<bool>& var_bruts, bool& ddl_lu, bool& var_lu);

  // Console menu of the format: legacy list views or $NodeData views.
  void ChoixFormat();
  // Default evolved quantities of mesh m at the nodes (noeud) or at the points, appended to
  // its chosen list when available and not chosen yet.
  void Defauts_evoluees(int m, bool noeud);

  // ---- members, in the order of the data model
  bool ancien_format = false;  // legacy list views (keyword ancien_format_)
  bool absolue = true;         // tensors in the absolute frame (keyword tenseur_en_absolue_)
  Tableau<List_io<Ddl_enum_etendu> > tabnoeud_type_ddl;               // available dofs at nodes
  Tableau<List_io<Ddl_enum_etendu> > tabnoeud_type_ddl_retenu;        // chosen dofs at nodes
  Tableau<List_io<bool> > choix_var_ddl;                              // per chosen dof: variation
  Tableau<List_io<Ddl_enum_etendu> > tabnoeud_type_ddlEtendu;         // available extended dofs
  Tableau<List_io<Ddl_enum_etendu> > tabnoeud_type_ddlEtendu_retenu;  // chosen extended dofs
  Tableau<List_io<Ddl_enum_etendu> > tab_ddlEtendu_transfert;         // those the elements supply
  Tableau<List_io<Ddl_enum_etendu> > tab_ddlEtendu_transfert_retenu;  // chosen among them
  Tableau<List_io<TypeQuelconque> > tabnoeud_evoluee;                 // available typed at nodes
  Tableau<List_io<TypeQuelconque> > tabnoeud_evoluee_retenu;          // chosen typed at nodes
  Tableau<List_io<TypeQuelconque> > tab_evoluee_transfert;            // those the elements supply
  Tableau<List_io<TypeQuelconque> > tab_evoluee_transfert_retenu;     // chosen among them
  List_io<TypeQuelconque> listeVecGlobal;                             // the algorithm's vectors
  List_io<TypeQuelconque> listeVecGlobal_retenu;                      // chosen among them
  Tableau<List_io<Ddl_enum_etendu> > tabelement_type_ddl;             // available at points
  Tableau<List_io<Ddl_enum_etendu> > tabelement_type_ddl_retenu;
  Tableau<List_io<TypeQuelconque> > tabelement_evoluee;
  Tableau<List_io<TypeQuelconque> > tabelement_evoluee_retenu;
  Tableau<List_io<TypeQuelconque> > tabelement_typeParti;
  Tableau<List_io<TypeQuelconque> > tabelement_typeParti_retenu;
  int cas_transfert = 1;                      // rule of the transfer from points to nodes
  Mail_initiale_Gmsh* mailInitial = nullptr;  // the initial-mesh order (not owned)
  LesMaillages* lesMail = nullptr;            // the meshes (not owned)
  // Integration-point groups: all keys; per chosen mesh, per sub-mesh, its distinct groups;
  // by group name, the chosen quantities and their per-point copies (value storage).
  std::list<P_gauss> liste_P_gauss;
  Tableau<Tableau<Tableau<P_gauss> > > tab_P_gauss;
  std::map<std::string, List_io<Ddl_enum_etendu> > map_gauss_ddl;
  std::map<std::string, List_io<TypeQuelconque> > map_gauss_evoluee;
  std::map<std::string, Tableau<List_io<TypeQuelconque> > > map_gauss_tab_evoluee;
  std::map<std::string, List_io<TypeQuelconque> > map_gauss_parti;
  std::map<std::string, Tableau<List_io<TypeQuelconque> > > map_gauss_tab_parti;
  // Union over meshes of each kind, sorted, with per-mesh presence flags in step.
  List_io<Ddl_enum_etendu> glob_noeud_ddl_retenu;
  Tableau<List_io<bool> > t_existe_noeud_ddl;
  List_io<Ddl_enum_etendu> glob_noeud_ddlEtendu_retenu;
  Tableau<List_io<bool> > t_existe_noeud_ddlEtendu;
  List_io<TypeQuelconque> glob_noeud_evoluee_retenu;
  Tableau<List_io<bool> > t_existe_noeud_evoluee;
  List_io<Ddl_enum_etendu> glob_elem_ddl_retenu;
  Tableau<List_io<bool> > t_existe_elem_ddl;
  List_io<TypeQuelconque> glob_elem_evoluee_retenu;
  Tableau<List_io<bool> > t_existe_elem_evoluee;
  List_io<TypeQuelconque> glob_elem_parti_retenu;
  Tableau<List_io<bool> > t_existe_elem_parti;
  // Slot 1: &glob_elem_evoluee_retenu, slot 2: &glob_elem_parti_retenu, null when empty.
  Tableau<List_io<TypeQuelconque>*> tab_quelconque_elem;
  List_io<TypeQuelconque> listeContact_retenu;  // contact quantities among the node ones
  std::list<std::string> noms_grandeurs_sortie;  // one result file per name

  static const ConstructTabScalVecTensGmsh tabScalVecTensGmsh;
};

#endif
