#ifndef MAIL_INITIALE_GID_H
#define MAIL_INITIALE_GID_H

// Initial-mesh order of the GiD output (no menu line). At increment 0 it writes every
// chosen mesh into the mesh file, split into sub-meshes (one MESH block per element kind,
// named after the mesh, "_" and the rank of the kind), and the node references of each
// mesh as scalar results into the result file. At every increment it recomputes the node
// and element offsets of the chosen meshes: every GiD order numbers with them.

#include <iosfwd>
#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "elements/Element.h"
#include "output/OrdreVisu.h"

class Mail_initiale_Gid : public OrdreVisu
{
 public:
  Mail_initiale_Gid();
  ~Mail_initiale_Gid() override = default;

  // Sizes the tables, activates the order and fills the offsets over all meshes.
  void Initialisation(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*,
                      LesCondLim*, LesContacts*, Resultats*, EnumTypeIncre, int incre,
                      const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&,
                      bool) override;
  // Offsets of the chosen meshes; at increment 0, the meshes and the node references.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture& entreePrinc,
                EnumTypeIncre, int incre, bool, const std::map<std::string, const double*>&,
                const List_io<TypeQuelconque>&) override;
  // No dialogue: activates the order.
  void ChoixOrdre() override { OrdreVisu::ChoixOrdre(); }
  // The block "debut_maillage_initial" ... "fin_maillage_initial" of the .CVisu file.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;

  // With retenue, increment 0 builds the sub-meshes but writes nothing (the files hold
  // them already).
  void Ecriture_retenue(bool retenue) { ecriture_retenue = retenue; }
  // Writes the MESH blocks of the chosen meshes (p) and their node references (r); the
  // offsets must be those of tab_mail.
  void SortieMaillages(const Tableau<int>& tab_mail, LesMaillages* lesMail, LesReferences* lesRef, std::ostream& p,
                       std::ostream* r);

  // Sub-meshes: by mesh number, then by kind rank, the elements of that kind (not owned;
  // valid until the mesh changes).
  const Tableau<Tableau<List_io<Element*> > >& Tableau_de_sous_maillage() const { return tab_sous_maillages; }
  // Distinct element kinds of each mesh, in order of first appearance.
  const Tableau<List_io<Element::Signature> >& Tab_liste_type_element() const { return tab_types_element; }
  // Names of the sub-meshes: mesh name, "_" and the kind rank.
  const Tableau<List_io<std::string> >& Tab_listes_nom_sousMaillage() const { return tab_noms_sous_maillages; }
  // Node and element offsets of mesh n (stops the run for a mesh outside the tables).
  int DecalNumNoeud(int n) const { return decal_noeud(n); }
  int DecalNumElement(int n) const { return decal_element(n); }

  // Text put between quotes in a GiD file: quotes, backslashes and control characters
  // become '_'; an empty text becomes "_".
  static std::string NomPourGid(const std::string& nom);
  // Coordinates of a point with the pads of dimensions 1 and 2 ("  0.   " each).
  static void EcritCoordonnees(std::ostream& sort, const Coordonnee& x);

 private:
  Tableau<Tableau<List_io<Element*> > > tab_sous_maillages;  // per mesh, per kind: its elements (not owned)
  Tableau<List_io<Element::Signature> > tab_types_element;    // per mesh: its kinds
  Tableau<List_io<std::string> > tab_noms_sous_maillages;     // per mesh: names of its sub-meshes
  Tableau<int> decal_noeud;                                   // per mesh: node offset
  Tableau<int> decal_element;                                 // per mesh: element offset
  bool ecriture_retenue = false;                              // increment 0 writes nothing

  // The node references of mesh m as results "ref_de_noeud" at step 0.
  void SortieReferences(int m, LesMaillages* lesMail, LesReferences* lesRef, std::ostream& r) const;
};

#endif
