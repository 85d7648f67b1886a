#ifndef ISOVALEURS_GID_H
#define ISOVALEURS_GID_H

// Iso-value order of the GiD output (command "iso"). Per mesh, the quantities that can be
// written and those chosen, in four families: degrees of freedom at the nodes (value or
// variation since t=0), extended degrees of freedom at the nodes, typed quantities at the
// nodes (the global quantities of the calculation among them), and the scalar, tensorial
// and particular quantities of the integration points. At the first increment of a pass
// the order declares one set of integration points (GaussPoints block) per sub-mesh and
// reference element, and merges the per-mesh choices into global lists; at every
// increment it writes one result group per set and one result group on the nodes,
// averaging point values at the nodes when the transfer is on.
//
// Files: Isovaleurs_Gid.cc (lists, main menu, general parameters, doubles),
// Isovaleurs_Gid_choix.cc (the six choices), Isovaleurs_Gid_CVisu.cc (the .CVisu block),
// Isovaleurs_Gid_ecriture.cc (sets, global lists, results at points and nodes),
// Isovaleurs_Gid_quelconque.cc (typed quantities).

#include <iosfwd>
#include <list>
#include <map>
#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_ddl.h"
#include "output/OrdreVisu.h"
#include "quantities/TypeQuelconque.h"

class ElemGeomC0;
class Mail_initiale_Gid;

class Isovaleurs_Gid : public OrdreVisu
{
 public:
  // Key of a set of integration points: the reference element whose points make the set
  // (not owned), the name of the set, the mesh. Two keys are equal when they point to the
  // same reference element in the same mesh.
  class P_gauss
  {
   public:
    P_gauss() = default;
    P_gauss(const ElemGeomC0* e, const std::string& nom, int num) : elemgeom(e), nom_groupe(nom), num_maillage(num)
    {
    }
    bool operator==(const P_gauss& a) const { return elemgeom == a.elemgeom && num_maillage == a.num_maillage; }
    bool operator!=(const P_gauss& a) const { return !(*this == a); }

    const ElemGeomC0* elemgeom = nullptr;
    std::string nom_groupe;
    int num_maillage = 1;
  };

  Isovaleurs_Gid();
  // tab_conteneurs_transfert holds addresses of the order's own lists: never copied.
  Isovaleurs_Gid(const Isovaleurs_Gid&) = delete;
  Isovaleurs_Gid& operator=(const Isovaleurs_Gid&) = delete;
  ~Isovaleurs_Gid() override = default;

  // ---- order slots
  // At the first and last increments the available lists are rebuilt (unless
  // listes_faites); keeps the meshes and a copy of the global quantities.
  void Initialisation(ParaGlob*, LesMaillages* lesMail, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*,
                      LesCondLim*, LesContacts* lesContacts, Resultats*, EnumTypeIncre type_incre, int incre,
                      const std::map<std::string, const double*>&, const List_io<TypeQuelconque>& globales,
                      bool listes_faites) override;
  // Sets at the first increment of a pass, then the groups at points and on nodes.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool, LesReferences*,
                LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts* lesContacts, Resultats*,
                UtilLecture& entreePrinc, EnumTypeIncre type_incre, int incre, bool,
                const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override;
  // Main menu of the order; on leaving, the order is active and the node containers added.
  void ChoixOrdre() override;
  // The block "debut_isovaleur_Gid" ... "fin_isovaleur_Gid" of the .CVisu file; the node
  // containers are added in every case.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;

  // A new output pass: the sets are built again at its first increment.
  void Nouveau_passage() { sets_faits = false; }
  // With retenue, increment 0 builds the sets and the global lists but writes nothing
  // (the files hold them already).
  void Ecriture_retenue(bool retenue) { ecriture_retenue = retenue; }

  // ---- lists and choices
  void Init_liste_isovaleur(LesMaillages* lesMail, LesContacts* lesContacts, bool listes_faites);
  void ParametresGeneraux(const std::string& mode);
  // A quantity chosen in two lists of one mesh is kept once, with a message.
  void VerificationTransfertPossible();
  // "to" everything available, "de" the defaults, anything else the console dialogue.
  void ChoixIsovaleur_noeud(const std::string& mode);
  void ChoixIsovaleur_ddl_etendu_noeud(const std::string& mode);
  void ChoixIsovaleur_evoluee_noeud(const std::string& mode);
  void ChoixIsovaleur_ddl_ptinteg(const std::string& mode);
  void ChoixIsovaleur_tensorielle_ptinteg(const std::string& mode);
  void ChoixIsovaleur_quelc_ptinteg(const std::string& mode);
  void Jonction_MaillageInitiale(const Mail_initiale_Gid* m) { mailInitial = m; }

  // ---- writing
  void ExeOrdrePremierIncrement(const Tableau<int>& tab_mail, LesMaillages* lesMail, std::ostream& sort);
  void GlobalisationListSurTousLesMaillagesPourLesNoeuds();
  void InitPremierIncrExecutionTransfertAuxNoeuds();
  void EcritureAuxPtInteg(const Tableau<int>& tab_mail, LesMaillages* lesMail, std::ostream& sort, int incre);
  void EcritureAuxNoeuds(const Tableau<int>& tab_mail, LesMaillages* lesMail, std::ostream& sort, int incre);
  // Descriptions ("ResultDescription" lines) and values of a typed quantity; with
  // aux_noeuds every name gets "_N".
  static void EnteteSortieIsovaleurs_G_Quelconque(std::ostream& sort, const TypeQuelconque& q, bool aux_noeuds);
  static void EnteteSortieIsovaleurs_G_Quelconque_TYPE_SIMPLE(std::ostream& sort, const TypeQuelconque::Grandeur& g,
                                                              const std::string& nom, int dim);
  static void SortieGrandeursQuelconque(std::ostream& sort, const TypeQuelconque& q);
  static void SortieGrandeursQuelconque_TYPE_SIMPLE(std::ostream& sort, const TypeQuelconque::Grandeur& g, int dim);
  // GiD point l of a set of n points of an element of geometry g is the element's point
  // Ordre_pt_Gid(g, n, l).
  static int Ordre_pt_Gid(Enum_geom g, int n, int l);

  // ---- read-only views, for the manager and the tests
  bool Absolu() const { return absolu; }
  bool Transfert_aux_noeuds() const { return transfert_aux_noeuds; }
  bool Sortie_ddl_1D_en_y() const { return sortie_ddl_1D_en_y; }
  const Tableau<List_io<Ddl_enum_etendu> >& Tabnoeud_type_ddl_retenu() const { return tabnoeud_type_ddl_retenu; }
  const Tableau<List_io<bool> >& Choix_var_ddl() const { return choix_var_ddl; }
  const Tableau<List_io<Ddl_enum_etendu> >& Tabnoeud_type_ddlEtendu_retenu() const
  {
    return tabnoeud_type_ddlEtendu_retenu;
  }
  const Tableau<List_io<TypeQuelconque> >& Tabnoeud_evoluee_retenue() const { return tabnoeud_evoluee_retenue; }
  const Tableau<List_io<Ddl_enum_etendu> >& Tabelement_type_ddl_retenu() const { return tabelement_type_ddl_retenu; }
  const Tableau<List_io<TypeQuelconque> >& Tabelement_evoluee_retenue() const { return tabelement_evoluee_retenue; }
  const Tableau<List_io<TypeQuelconque> >& Tabelement_particulier_retenu() const
  {
    return tabelement_particulier_retenu;
  }
  const List_io<Ddl_enum_etendu>& Glob_noeud_ddl_retenu() const { return glob_noeud_ddl_retenu; }

 private:
  // Defaults of mesh m for typed quantities at the nodes (noeud) or at the points.
  void Defauts_evoluees(int m, bool noeud);
  // Steps that end a menu or a reading: node containers, doubles, transfer containers.
  void Sequence_de_fermeture();
  // Reading of the block after its first word; throws on a bad record.
  void LectureBloc(UtilLecture& entreePrinc);

  // ---- members, in the order of the data model
  bool absolu = true;  // tensor and vector components in the absolute frame
  Tableau<List_io<Ddl_enum_etendu> > tabnoeud_type_ddl;               // available dofs at the nodes
  Tableau<List_io<Ddl_enum_etendu> > tabnoeud_type_ddl_retenu;        // chosen dofs at the nodes
  Tableau<List_io<bool> > choix_var_ddl;                              // per chosen dof: variation
  Tableau<List_io<Ddl_enum_etendu> > tabnoeud_type_ddlEtendu;         // available extended dofs
  Tableau<List_io<Ddl_enum_etendu> > tabnoeud_type_ddlEtendu_retenu;  // chosen extended dofs
  Tableau<List_io<TypeQuelconque> > tabnoeud_evoluee;                 // available typed at the nodes
  Tableau<List_io<TypeQuelconque> > tabnoeud_evoluee_retenue;         // chosen typed at the nodes
  List_io<TypeQuelconque> list_grandeurs_globales;                    // global quantities of the calculation
  Tableau<List_io<Ddl_enum_etendu> > tabelement_type_ddl;             // available scalars at points
  Tableau<List_io<Ddl_enum_etendu> > tabelement_type_ddl_retenu;
  Tableau<List_io<TypeQuelconque> > tabelement_evoluee;               // available tensorial at points
  Tableau<List_io<TypeQuelconque> > tabelement_evoluee_retenue;
  Tableau<List_io<TypeQuelconque> > tabelement_particulier;           // available particular at points
  Tableau<List_io<TypeQuelconque> > tabelement_particulier_retenu;
  bool transfert_aux_noeuds = false;  // point quantities also averaged at the nodes
  int cas_transfert = 1;              // case of the transfer operations
  const Mail_initiale_Gid* mailInitial = nullptr;  // numbering and sub-meshes (not owned)
  LesMaillages* lesMail = nullptr;                 // the meshes (not owned)
  bool sortie_ddl_1D_en_y = true;                  // in 1D, nodal vectors written along y
  std::list<P_gauss> liste_P_gauss;                        // every entry made in the pass
  Tableau<Tableau<Tableau<P_gauss> > > tab_point_gauss;    // per chosen mesh, per sub-mesh: its sets
  std::map<std::string, List_io<Ddl_enum_etendu> > map_gauss_ddl;
  std::map<std::string, List_io<TypeQuelconque> > map_gauss_evoluee;
  std::map<std::string, Tableau<List_io<TypeQuelconque> > > map_gauss_tab_evoluee;
  std::map<std::string, List_io<TypeQuelconque> > map_gauss_particulier;
  std::map<std::string, Tableau<List_io<TypeQuelconque> > > map_gauss_tab_particulier;
  // Unions over the meshes, sorted, with per-mesh presence flags in step.
  List_io<Ddl_enum_etendu> glob_noeud_ddl_retenu;
  Tableau<List_io<bool> > present_noeud_ddl;
  List_io<Ddl_enum_etendu> glob_noeud_ddlEtendu_retenu;
  Tableau<List_io<bool> > present_noeud_ddlEtendu;
  List_io<TypeQuelconque> glob_noeud_evoluee_retenue;
  List_io<TypeQuelconque> listeContact_retenu;  // contact quantities among the node ones
  Tableau<List_io<bool> > present_noeud_evoluee;
  List_io<Ddl_enum_etendu> glob_elem_ddl_retenu;
  Tableau<List_io<bool> > present_elem_ddl;
  List_io<TypeQuelconque> glob_elem_evoluee_retenue;
  Tableau<List_io<bool> > present_elem_evoluee;
  List_io<TypeQuelconque> glob_elem_particulier_retenu;
  Tableau<List_io<bool> > present_elem_particulier;
  // Entry 1: &glob_elem_evoluee_retenue, entry 2: &glob_elem_particulier_retenu; null when empty.
  Tableau<List_io<TypeQuelconque>*> tab_conteneurs_transfert;
  bool sets_faits = false;        // the sets of the current pass are built
  bool ecriture_retenue = false;  // increment 0 writes nothing
};

#endif
