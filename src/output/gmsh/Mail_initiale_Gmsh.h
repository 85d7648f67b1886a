#ifndef MAIL_INITIALE_GMSH_H
#define MAIL_INITIALE_GMSH_H

// Initial-mesh order of the Gmsh output (command "mi"). At increment 0 it writes the body
// of the mesh file: physical names, nodes, elements and the references as element-data
// views (references become extra point, line and surface elements). At every increment it
// recomputes the node and element offsets of the chosen meshes, which the other Gmsh orders
// use in the same drawing. It records the Gmsh code of each element and groups the
// elements of each mesh by kind (sub-meshes). Its settings: a pseudo-homothety of the
// initial coordinates per mesh, and where the references go.
//
// Every count announced in a section is the number of lines written in it: a point whose
// coordinates cannot be obtained, or a reference item that cannot be written, is left out
// of the count as well as of the lines, so that Gmsh can always read the file.

#include <iosfwd>
#include <list>
#include <map>
#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "elements/Element.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "geometry/Coordonnee.h"
#include "output/OrdreVisu.h"

class Noeud;
class Reference;

class Mail_initiale_Gmsh : public OrdreVisu
{
 public:
  Mail_initiale_Gmsh();
  // Copies every setting and record except the point-element numbers of integration points.
  Mail_initiale_Gmsh(const Mail_initiale_Gmsh& a);
  Mail_initiale_Gmsh& operator=(const Mail_initiale_Gmsh&) = delete;
  ~Mail_initiale_Gmsh() override = default;

  // Sizes the tables, makes the order active (it is always active), and, unless
  // re-initialising (last argument), computes the offsets over all meshes and lists the
  // references with their output names.
  void Initialisation(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*,
                      LesCondLim*, LesContacts*, Resultats*, EnumTypeIncre, int incre,
                      const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&,
                      bool reinitialisation) override;
  // Offsets of the chosen meshes; at increment 0, the body of the mesh file (and, with
  // separate reference files, each reference's file) and the sub-meshes.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture& entreePrinc,
                EnumTypeIncre, int incre, bool, const std::map<std::string, const double*>&,
                const List_io<TypeQuelconque>&) override;
  // Console menu of the settings; ends with the order active.
  void ChoixOrdre() override;
  // The block "debut_maillage_initial" ... "fin_maillage_initial" of the .CVisu file.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;

  // Plain mesh block of the given meshes (no physical names, no references), used at the
  // head of the result files.
  void sortie_maillage_initial(const Tableau<int>& tab_mail, LesMaillages* lesMail, std::ostream& sort);

  // Element-line writer: finds the Gmsh code of (geometry, interpolation); with enreg, stores
  // it in the code record at (tag, num_elem); with sortie, writes the line numbered
  // num_elem + decal_ele, physical tag `tag`, elementary tag num_elem when recording and
  // `tag` otherwise, nodes in Gmsh order numbered with decal_noe.
  void SortieDunElements(bool sortie, int num_elem, std::ostream& sort, int decal_ele,
                         const Tableau<Noeud*>& tab_noeud, int decal_noe, Enum_geom geom, Enum_interpol interpol,
                         bool enreg, int tag);
  // Gmsh code of an element kind with nb_noeud nodes (0 with the message when there is
  // none), and the number of its nodes that are written.
  static int Code_Gmsh(Enum_geom geom, Enum_interpol interpol, int nb_noeud, int& nb_ecrits);

  // Node offset of a mesh (its nodes' Gmsh numbers are their own plus this).
  int DecalNumNoeud(int n_mail) const { return decal_noeud(n_mail); }
  // Element offset of a mesh.
  int DecalNumElement(int n_mail) const { return decal_element(n_mail); }
  // Gmsh code of each element: row = position of the mesh in the chosen-mesh table.
  const Tableau<Tableau<int> >& TabEgmsh() const { return tabelement_type_gmsh; }
  // Sub-meshes: by mesh number, then by kind rank, the elements of that kind (not owned).
  const Tableau<Tableau<List_io<Element*> > >& Tableau_de_sous_maillage() const { return tabtab_sous_mesh; }
  // Distinct element kinds of each mesh, in order of first appearance.
  const Tableau<List_io<Element::Signature> >& Tab_liste_type_element() const { return tabli_sig_elem; }
  // Names of the sub-meshes: mesh name, "_" and the kind rank.
  const Tableau<List_io<std::string> >& Tab_listes_nom_sousMaillage() const { return tabli_sous_mesh; }
  // Pseudo-homothety: global flag, per-mesh flags, centres and factors.
  bool Considerer_homothetie() const { return considerer_homothetie; }
  const Tableau<bool>& T_homothetie() const { return t_homothetie; }
  const Tableau<Coordonnee>& T_orig() const { return t_orig; }
  const Tableau<Coordonnee>& T_fact_mult() const { return t_fact_mult; }
  // Total number of nodes and of elements of the chosen meshes.
  int Nb_total_noeud() const { return nb_total_noeud; }
  int Nb_total_element() const { return nb_total_element; }
  // Output names of the references when they go to separate files, null otherwise;
  // valid until the next initialisation.
  const Tableau<std::string>* NomsGrandeurSortie() const
  {
    return (sortie_references == 2) ? &tab_nom_tout_ref : nullptr;
  }
  // References mode: 0 none, 1 in the mesh file, 2 one result file each.
  int Mode_references() const { return sortie_references; }
  // Physical names without dimension, as the 2.0 mesh format reads them.
  void Change_ancien_format(bool ancien) { ancien_format = ancien; }
  // Files that already hold the head and the mesh of the current output (another
  // algorithm of the same calculation drew into them first): the mesh file, and the
  // result files by name. Their mesh is not written again.
  void Fichiers_commences(bool maillage, const std::list<std::string>& resultats)
  {
    maillage_commence = maillage;
    resultats_commences = resultats;
  }
  // True when the result file of that name still needs its mesh block.
  bool Maillage_a_ecrire(const std::string& nom) const;

  // Text cleaned for a Gmsh file or a file name: '/', '\\', '"' and control characters
  // become '_', and no ".." is left. An empty text becomes "_".
  static std::string Nom_sur_Gmsh(const std::string& nom);

 private:
  // ---- records of the chosen meshes (rebuilt at each writing of the mesh file)
  Tableau<Tableau<List_io<Element*> > > tabtab_sous_mesh;  // sub-meshes (elements not owned)
  Tableau<List_io<Element::Signature> > tabli_sig_elem;    // kinds of each mesh
  Tableau<List_io<std::string> > tabli_sous_mesh;          // names of the sub-meshes
  Tableau<int> decal_noeud;                                // node offset by mesh number
  Tableau<int> decal_element;                              // element offset by mesh number
  int nb_total_noeud = 0;                                  // nodes of the chosen meshes
  int nb_total_element = 0;                                // elements of the chosen meshes
  int nb_total_ref = 0;                                    // references of every mesh
  int sortie_references = 1;                               // 0 none, 1 mesh file, 2 separate files
  Tableau<std::string> tab_nom_tout_ref;                   // output name of each reference
  Tableau<const Reference*> tab_ref;                       // references, iteration order (not owned)
  Tableau<int> tab_tag_ref;                                // physical tag of each reference
  Tableau<Tableau<int> > t_jonction_N_Pt;                  // point element of each referenced node
  int nb_pti_ref = 0;                                      // integration points written as nodes
  int nb_ref_pti = 0;                                      // integration-point references of the chosen meshes
  Tableau<Tableau<int> > t_jonction_pti;                   // point element of each point, by pti reference rank
  Tableau<int> t_dim_ref;                                  // physical dimension of each reference
  Tableau<Tableau<int> > tabelement_type_gmsh;             // Gmsh code of each element
  // ---- settings
  bool considerer_homothetie = false;  // the pseudo-homothety is considered at all
  Tableau<bool> t_homothetie;          // per mesh: pseudo-homothety on
  Tableau<Coordonnee> t_orig;          // per mesh: centre
  Tableau<Coordonnee> t_fact_mult;     // per mesh: factor per axis
  bool ancien_format = false;          // the mesh file is written in the 2.0 format
  bool maillage_commence = false;      // the mesh file already holds the mesh of this output
  std::list<std::string> resultats_commences;  // result files that already hold their mesh
  // ---- working records of one writing of the mesh file
  Tableau<Tableau<int> > t_num_FA;     // by reference rank: element number of each face or edge item (0: none)
  Tableau<Coordonnee> t_coord_pti;     // coordinates of the integration points written as nodes
  Tableau<Tableau<int> > t_noeud_pti;  // by pti reference rank: node number of each point (0: not written)

  // Initial coordinates of a node of mesh n_mail, pseudo-homothety applied when on.
  Coordonnee Coord_homothetie(const Coordonnee& x, int n_mail) const;
  // Coordinates written with the trailing zeros of dimensions 1 and 2.
  static void EcritCoordonnees(std::ostream& sort, const Coordonnee& x);
  // Offsets and totals of the chosen meshes, in the order of the table.
  void CalculDecalages(const Tableau<int>& tab_mail, LesMaillages* lesMail);
  // True when mesh n is in the table.
  static bool Choisi(const Tableau<int>& tab_mail, int n);
  // Coordinates of the integration points of the pti references of the chosen meshes;
  // those that cannot be obtained are reported and left out.
  void PrepareNoeudsPti(const Tableau<int>& tab_mail, LesMaillages* lesMail);
  // The sections of the mesh file.
  void SortiePhysicalNames(const Tableau<int>& tab_mail, LesMaillages* lesMail, std::ostream& sort);
  void SortieDesNoeuds(const Tableau<int>& tab_mail, LesMaillages* lesMail, std::ostream& sort, bool avec_ref);
  void SortieDesElements(const Tableau<int>& tab_mail, LesMaillages* lesMail, std::ostream& sort, bool avec_ref);
  // One element-data view per reference of a chosen mesh; with separate files, each file
  // starts with bloc_maillage (the nodes and elements of the mesh file).
  void SortieReferences(const Tableau<int>& tab_mail, LesMaillages* lesMail, UtilLecture& entreePrinc,
                        std::ostream* sort_maillage, const std::string& bloc_maillage);
  // Kinds and sub-meshes of each chosen mesh.
  void ConstruitSousMaillages(const Tableau<int>& tab_mail, LesMaillages* lesMail);
};

#endif
