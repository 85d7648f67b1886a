#ifndef LESMAILLAGES_H
#define LESMAILLAGES_H

// Every mesh of a calculation: the one way by which algorithms, loads, boundary
// conditions, contact and output reach nodes and elements.
//
// Mesh number = slot of tabMaillage, from 1 in reading order; every loop over all meshes
// runs over meshes 1..nbMaillageTotal, then over nodes (elements) in table order.
// mapNomMail is shared by address with every mesh and with the reference store, so a
// collection is never copied nor moved.
//
// Global numbering: each assembly case (Nb_assemb) numbers the active unknowns (in
// service and variable) mesh by mesh, node by node, in the order of each node's table;
// t_i_n(n) gives, for each 1-based global position of case n, the degree of freedom there.

#include <list>
#include <map>
#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/EnumElemTypeProblem.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_dure.h"
#include "mesh/Ddl.h"
#include "mesh/Posi_ddl_noeud.h"
#include "quantities/TypeQuelconque.h"
#include "Resolin/Nb_assemb.h"

template <class T>
class BlocDdlLim;
class BlocGen_3_0;
class DeuxDoubles;
class DiversStockage;
class Element;
class Front;
class LesFonctions_nD;
class LesLoisDeComp;
class LesReferences;
class Maillage;
class Noeud;
class ParaGlob;
class Reference;
class UtilLecture;
class Vecteur;

class LesMaillages
{
 public:
  // ------------------------------------------------------------ construction
  // Empty collection (5 empty slots); keeps the three pointers (not owned) and hands the
  // name map to the reference store.
  LesMaillages(UtilLecture* entreePrinc, ParaGlob* paraGlob, LesReferences* lesRef);
  // Never used: both stop the run with their message.
  LesMaillages();
  LesMaillages(const LesMaillages& a);
  LesMaillages& operator=(const LesMaillages&) = delete;
  // Deletes every mesh of every slot.
  ~LesMaillages();

  // ------------------------------------------------------------ command file
  // Reads the mesh sections from the current record on: meshes, "version:", mesh merge,
  // global renumbering, slave meshes; then checks that every reference names entities
  // its mesh has.
  void LectureLesMaillages();
  // Prints the collection on standard output.
  void Affiche() const;
  void Affiche(char*) const {}
  // True when every mesh is complete; stops asking at the first incomplete one.
  bool Complet();

  // ------------------------------------------------------------ accessors
  // Mesh numbers lie in 1..NbMaillage(); entity numbers are 1-based; a number outside
  // its table stops the run on the table's check.
  int NbMaillage() const { return nbMaillageTotal; }
  int Nombre_noeud(int i) const;
  int Nombre_element(int i) const;
  Noeud& Noeud_LesMaille(int i, int j) const;
  Element& Element_LesMaille(int i, int j) const;
  const Element& Element_LesMaille_const(int i, int j) const;
  // Node table of mesh i; valid until the next change of that mesh's nodes.
  const Tableau<Noeud*>& Tab_noeud(int i) const;
  // Number of the mesh of that name, 0 when none has it.
  int NumMaillage(const std::string& nom) const;
  const std::string& NomMaillage(int i) const;
  // Problem types and representative kinds of all meshes, sorted, no repeats.
  const std::list<EnumElemTypeProblem>& Types_de_problemes() const { return types_de_problemes; }
  const std::list<Enum_ddl>& Ddl_representatifs_des_physiques() const { return ddl_representatifs_des_physiques; }
  // Rebuilds the two lists above from the meshes.
  void Mise_a_jour_type_pb_type_associe_ddl();
  // Slave meshes are meshes 1..NbEsclave(); 0 when none.
  int NbEsclave() const { return domEsclave; }

  // ------------------------------------------------------------ degrees of freedom
  // At every node: everything out of service; the unknowns out of service.
  void Inactive_ddl_et_donnees();
  void Inactive_ddl();
  // At every node carrying e: e alone in (out of) service.
  void Active_un_ddl_particulier(Enum_ddl e);
  void Inactive_un_ddl_particulier(Enum_ddl e);
  // The family of e (from its first member; per space direction up to the family size,
  // with EPAIS where it is an unknown for the positions) in (out of) service.
  void Active_un_type_ddl_particulier(Enum_ddl e);
  void Inactive_un_type_ddl_particulier(Enum_ddl e);
  void Active_un_type_ddl_particulier(const Tableau<Enum_ddl>& t);
  void Inactive_un_type_ddl_particulier(const Tableau<Enum_ddl>& t);
  void Active_un_type_ddl_particulier(const std::list<Enum_ddl>& l);
  void Inactive_un_type_ddl_particulier(const std::list<Enum_ddl>& l);
  // Through every element.
  void Inactive_ddl_primaire();
  void Active_ddl_primaire();
  // Through every element of a solid-deformable problem.
  void Plus_ddl_Sigma();
  void Inactive_ddl_Sigma();
  void Active_ddl_Sigma();
  void Active_premier_ddl_Sigma();
  void Plus_ddl_Erreur();
  void Inactive_ddl_Erreur();
  void Active_ddl_Erreur();
  // Number of active unknowns over all nodes (of those e stands for).
  int NbTotalDdlActifs() const;
  int NbTotalDdlActifs(Enum_ddl e) const;
  // Integration points for e over all elements; times the generating quantities per point.
  int NbTotalPtInteg(Enum_ddl e) const;
  int NbTotalGrandeursGeneratrices(Enum_ddl e) const;
  // Every node: values at t+dt prepared first when travail_tdt, then the unknowns zeroed
  // (coordinates back to the initial ones when coord).
  void ZeroDdl(bool travail_tdt, bool coord);
  // Each listed extended degree of freedom becomes 0 at every node carrying it.
  void Force_Ddl_etendu_aux_noeuds_a_zero(const Tableau<Ddl_enum_etendu>& t);
  // Each mesh in turn: at every node carrying e, its value at temps becomes val (with
  // famille, the next members of a family that follows the dimension too).
  void Force_Ddl_aux_noeuds_a_une_valeur(Enum_ddl e, const double& val, Enum_dure temps, bool famille);
  // Each mesh: coordinates at t and t+dt back to the initial ones.
  void Init_Xi_t_et_tdt_de_0();

  // ------------------------------------------------------------ global numbering
  // Creates nb_cas new cases (every node gets their slots); returns the first of them.
  Nb_assemb InitNouveauCasAssemblage(int nb_cas);
  // Numbers case nb over all meshes.
  void MiseAJourPointeurAssemblage(const Nb_assemb& nb);
  // Numbers case nb over the nodes of tab_noeud, in table order; with verif, checks that
  // every entry names a node its mesh has.
  void MiseAJourPointeurAssemblage_interne(const Nb_assemb& nb, Tableau<Noeud*>& tab_noeud, bool verif);
  // After a renumbering of nodes: tab_noeud(former number) is the node, which carries its
  // new number; the entries of t_i_n(nb) follow.
  void MiseAJourTableau_t_i_n(const Nb_assemb& nb, Tableau<Noeud*>& tab_noeud);
  int Nb_total_en_cours_de_cas_Assemblage() const { return nb_cas_assemblage; }
  // For every element (running index over all meshes), the global positions of its
  // degrees of freedom in case nb; 0 where a degree of freedom has none.
  void Table_connexion(Tableau<Tableau<int> >& tab, const Nb_assemb& nb) const;
  // Half band width and band width of the matrix of case nb: the largest over the meshes.
  void Largeur_Bande(int& demi, int& total, const Nb_assemb& nb) const;
  // The degree of freedom at global position indice of case nb (value at t+dt when the
  // node works at t+dt, else at t), with its node and mesh numbers (and value at 0).
  Ddl NoeudIndice(int indice, int& nbNoeud, int& nbMaillage, const Nb_assemb& nb) const;
  Ddl NoeudIndice(int indice, int& nbNoeud, int& nbMaillage, double& val0, const Nb_assemb& nb) const;

  // ------------------------------------------------------------ global vectors and nodes
  // Over the positions p of case nb: value at t+dt (at t) += v(p); v(p) = change from t
  // to t+dt; value at t+dt = v(p).
  void PlusDelta_tdt(Vecteur& v, const Nb_assemb& nb);
  void PlusDelta_t(Vecteur& v, const Nb_assemb& nb);
  Vecteur& RecupDepde_tatdt(Vecteur& v, const Nb_assemb& nb) const;
  void ChangeDdla_tdt(Vecteur& v, const Nb_assemb& nb);
  // The family from enum_ddl at time temps, between the nodes where enum_actif is an
  // active unknown and the positions of the node in case nb (from its start position;
  // EPAIS follows the positions family).
  Vecteur& Vect_loc_vers_glob(Enum_dure temps, Enum_ddl enum_actif, Vecteur& v, Enum_ddl enum_ddl,
                              const Nb_assemb& nb) const;
  void Vect_glob_vers_local(Enum_dure temps, Enum_ddl enum_actif, const Vecteur& v, Enum_ddl enum_ddl,
                            const Nb_assemb& nb);
  // The same for several pairs, all counted from the node's start position.
  Vecteur& Vect_loc_vers_glob(Enum_dure temps, const Tableau<Enum_ddl>& tab_enum_actif, Vecteur& v,
                              const Tableau<Enum_ddl>& tab_enum_ddl, const Nb_assemb& nb) const;
  void Vect_glob_vers_local(Enum_dure temps, const Tableau<Enum_ddl>& tab_enum_actif, const Vecteur& v,
                            const Tableau<Enum_ddl>& tab_enum_ddl, const Nb_assemb& nb);
  // One degree of freedom at the node's first position.
  Vecteur& Scalaire_loc_vers_glob(Enum_dure temps, Enum_ddl enum_actif, Vecteur& v, Enum_ddl enum_ddl,
                                  const Nb_assemb& nb) const;
  void Scalaire_glob_vers_local(Enum_dure temps, Enum_ddl enum_actif, Vecteur& v, Enum_ddl enum_ddl,
                                const Nb_assemb& nb);
  // One extended degree of freedom at the node's first position (enum_actif in service).
  Vecteur& Scalaire_loc_vers_glob(Enum_ddl enum_actif, Vecteur& v, const Ddl_enum_etendu& ddl_etendu,
                                  const Nb_assemb& nb) const;
  void Scalaire_glob_vers_local(Enum_ddl enum_actif, Vecteur& v, const Ddl_enum_etendu& ddl_etendu,
                                const Nb_assemb& nb);
  // A point-valued typed quantity of the nodes, component k at the node's position k.
  Vecteur& Quelconque_loc_vers_glob(Enum_ddl enum_actif, Vecteur& v, const TypeQuelconque& tq,
                                    const Nb_assemb& nb);
  void Quelconque_glob_vers_local(Enum_ddl enum_actif, Vecteur& v, const TypeQuelconque& tq,
                                  const Nb_assemb& nb);

  // ------------------------------------------------------------ increments
  // Commit: nodes, then elements, then integrals and statistics (values at t published).
  void TdtversT();
  // Roll-back: nodes, then elements, then integrals and statistics.
  void TversTdt();
  // Every node (of mesh i) gives up its values at t+dt; every node prepares them.
  void Travail_t();
  void Travail_t(int i);
  void Travail_tdt();
  // Every node without coordinates at t gets them from its initial coordinates.
  void Insert_coord1();

  // ---- queries and normals over all meshes (each mesh's own operation)
  // Largest change of a node coordinate between t and t+dt over the meshes; 0 without mesh.
  double Max_var_dep_t_a_tdt() const;
  // Smallest spacing of two nodes of one element at temps over the meshes; 1e16 without
  // element.
  double Min_dist2Noeud_des_elements(Enum_dure temps) const;
  // Each mesh computes its nodal normals at time 0, or takes those of t+dt as those of t.
  void InitNormaleAuxNoeuds();
  void MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();

  // ---- element data, volume integrals and statistics
  // Hands every element datum stored by reference to each element of its reference, family
  // after family in a fixed order (laws included), and declares the volume integrals and
  // the statistics over node references. Any inconsistency stops the run.
  void Completer(DiversStockage* divStock, LesLoisDeComp* lesLois, LesFonctions_nD* lesFonctionsnD);
  // Sends the anisotropy frames to the elements of their references again.
  void Mise_a_jour_repere_anisotropie(DiversStockage* divStock, LesFonctions_nD* lesFonctionsnD);
  // Declares the volume integrals (et_temps: cumulated in time) of the requests, in order,
  // and tells each element of their references.
  void Declare_integrales(const Tableau<BlocDdlLim<BlocGen_3_0> >& requetes, bool et_temps,
                          LesFonctions_nD* lesFonctionsnD);
  // Declares the statistics (et_temps: cumulated in time) over the node references of the
  // requests, in order.
  void Declare_statistiques(const Tableau<BlocDdlLim<BlocGen_3_0> >& requetes, bool et_temps,
                            LesFonctions_nD* lesFonctionsnD);
  // Sums the element contributions of every declared integral; publishes the results.
  void Integration();
  // Recomputes every declared statistic; publishes the results.
  void CalStatistique();

  // ---- restart record; dynamics, contact and degree-of-freedom status over all meshes
  // Restart record of the collection. cas 1: the number of meshes and every mesh whole;
  // cas 2: the variable state of every mesh, then the four groups of volume integrals and
  // statistics (each entry: value at t, current value). Another cas is left to the meshes.
  void Ecriture_base_info(std::ostream& sort, int cas);
  // Reads it back. cas 1 into a collection without mesh: the meshes are rebuilt in the
  // order of the record; cas 2 onto the meshes in place, as many as the record holds. An
  // integral or statistic the collection does not hold is appended without reference,
  // published and never recomputed; every entry read is published. Any inconsistency, or
  // another cas, stops the run.
  void Lecture_base_info(std::istream& ent, int cas);
  // Every node carrying X1 gets V1.. (GAMMA1..) up to the dimension, value 0 and status
  // s; in an axisymmetric 3D problem the third is out of service whatever s. Accelerations
  // also make the mechanical elements' metrics hold accelerations.
  void Plus_Les_ddl_Vitesse(Enum_boolddl s);
  void Plus_Les_ddl_Acceleration(Enum_boolddl s);
  // Smallest edge over wave speed at temps over the mechanical elements; 1e16 without one.
  double Longueur_arrete_mini_sur_c(Enum_dure temps);
  // Mode (0: nothing changes) and coefficients of the bulk viscosity of mechanical elements.
  void Init_bulk_viscosity(int mode, const DeuxDoubles& coef);
  // Every node takes the statuses of t, each widened to its family in the dimension.
  void ChangeToutesLesConditions(const Tableau<Ddl>& t);
  // Every node: the members of combination cas take the status of e, or the status s.
  void ChangeStatut(int cas, Enum_ddl e);
  void ChangeStatut(int cas, Enum_boolddl s);
  // Every node: the families of the kinds that represent the physics take status s.
  void Libere_Ddl_representatifs_des_physiques(Enum_boolddl s);
  // Smallest and largest coordinates of mesh nbmail (a wrong number stops), of all meshes
  // (two empty vectors without a node).
  Tableau<Vecteur> Taille_boite(int nbmail);
  Tableau<Vecteur> Taille_boite();
  // Boxes at temps of the elements that have boundaries, then of every boundary element.
  void Mise_a_jour_boite_encombrement_elem_front(Enum_dure temps);
  // Per mesh, its node -> elements index (built once by the mesh); valid until the
  // meshes change.
  const Tableau<const Tableau<List_io<Element*> >*>& Indice();
  // Every element gets the level of accurate computation.
  void Drapeau_preparation_calcul_precis(int niveau);

 private:
  Tableau<Maillage*> tabMaillage;          // slot i: mesh i (owned); null above nbMaillageTotal
  std::map<std::string, int> mapNomMail;   // mesh name -> number; shared with meshes and references
  int pasAllocation;                       // growth step of tabMaillage
  int nbMaillageTotal;                     // number of meshes held
  int nbMaillageAlloue;                    // size of tabMaillage
  UtilLecture* entreePrinc;                // command-file reader; not owned
  ParaGlob* paraGlob;                      // global parameters; not owned
  LesReferences* lesRef;                   // reference store; not owned
  int domEsclave;                          // slave meshes are 1..domEsclave; 0 when none

  // Four groups of integrals and statistics: current value, value at t, reference (null
  // for an entry created by a restart), all three of one size and index.
  Tableau<TypeQuelconque> integ_vol_typeQuel, integ_vol_typeQuel_t;      // volume integrals
  Tableau<const Reference*> ref_integ_vol;                               // not owned
  Tableau<TypeQuelconque> integ_vol_t_typeQuel, integ_vol_t_typeQuel_t;  // cumulated in time
  Tableau<const Reference*> ref_integ_vol_t;                             // not owned
  Tableau<TypeQuelconque> statistique_typeQuel, statistique_typeQuel_t;  // statistics over nodes
  Tableau<const Reference*> ref_statistique;                             // not owned
  Tableau<Ddl_enum_etendu> pour_statistique_de_ddl;                      // what each is about
  Tableau<TypeQuelconque> statistique_t_typeQuel, statistique_t_typeQuel_t;  // cumulated in time
  Tableau<const Reference*> ref_statistique_t;                           // not owned
  Tableau<Ddl_enum_etendu> pour_statistique_t_de_ddl;

  std::list<Enum_ddl> ddl_representatifs_des_physiques;  // sorted, no repeats
  std::list<EnumElemTypeProblem> types_de_problemes;     // sorted, no repeats
  // Per mesh, pointers into the mesh's own boundary data (owned by the meshes).
  Tableau<std::list<Front>*> listFrontiere;              // boundary elements
  Tableau<Tableau<Noeud*>*> tt_noeud_front;              // boundary nodes
  Tableau<std::list<Front>*> listFront_ligne_3D;         // edge boundaries in 3D
  Tableau<const Tableau<List_io<Element*> >*> tt_indice;  // node -> elements using it
  Tableau<Tableau<Posi_ddl_noeud> > t_i_n;               // per case: global position -> ddl
  int nb_cas_assemblage;                                 // cases created so far

  // Creates mesh n in slot n (growing the table when needed), lets it read itself and
  // the treatments that follow it.
  void Lecture_un_maillage(int n);
  // Stops the run when an entry of t_i_n(n) names a node beyond its mesh.
  void Verif_t_i_n(int n, const char* entete, const char* indice) const;
  // The node an entry of the reverse table names.
  Noeud& Noeud_de(const Posi_ddl_noeud& p) const;
  // Family activation of e at every node, in or out of service.
  void Service_type_ddl(Enum_ddl e, bool en_service);
  // Commit or roll-back of the four groups of integrals and statistics.
  void Publie_groupes(bool commit);
};

#endif
