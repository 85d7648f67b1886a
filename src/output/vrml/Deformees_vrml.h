#ifndef DEFORMEES_VRML_H
#define DEFORMEES_VRML_H

// The order (command "de") that draws the chosen meshes in their deformed configuration
// into the main VRML file at every drawn increment, the displacement multiplied by an
// amplification factor. Each mesh and increment gets one named coordinate set, recorded
// in the lists that OrdreVisu shares with the animation order. When the isovalue order
// of the same manager is active, faces and edges are drawn by shapes coloured node by
// node from its colours instead of plain ones. Its dialogue and its .CVisu block are
// shared with the geomview form, which derives from it.

#include <array>
#include <list>
#include <string>

#include "containers/Tableau.h"
#include "output/OrdreVisu.h"

class ChoixDesMaillages_vrml;
class Isovaleurs_vrml;
class Noeud;

class Deformees_vrml : public OrdreVisu
{
 public:
  using Couleur = std::array<double, 3>;  // red, green, blue in [0, 1]

  // Default texts and options, inactive, not joined.
  Deformees_vrml();
  // The three texts of an order of another format derived from this one; the options
  // take the default values.
  Deformees_vrml(const std::string& libelle, const std::string& explication, const std::string& commande);
  // Copies texts, activity, options and the two junctions.
  Deformees_vrml(const Deformees_vrml&) = default;
  Deformees_vrml& operator=(const Deformees_vrml&) = default;
  ~Deformees_vrml() override = default;

  // When active, for each chosen mesh: its coordinate set at this increment, then plain
  // faces, edges and numbers, or (isovalue order active) the records and the coloured
  // shapes. Needs both junctions.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool, LesReferences*,
                LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                UtilLecture& entreePrinc, EnumTypeIncre type_incre, int incre, bool animation,
                const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override;
  // Console dialogue (a menu of the options); ends with the order active.
  void ChoixOrdre() override;
  // Block "debut_deformee" ... "fin_deformee" of the .CVisu file, read as the initial-mesh
  // order reads its own.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;

  // Junctions with the orders of the same manager (not owned; they live as long as it).
  void Jonction_isovaleur(const Isovaleurs_vrml* iso) { isovaleurs = iso; }
  void Jonction_ChoixDesMaillages(const ChoixDesMaillages_vrml* choix) { choix_mail = choix; }
  // Names of the materials of the coloured shapes, in the order written (read by the
  // animation order).
  const std::list<std::string>& Noms_matiere() const { return noms_matiere; }
  const std::list<std::string>& Noms_couleur() const { return noms_couleur; }

  // Deformed position of a node at increment incre: the initial coordinates at 0, else the
  // initial coordinates plus amplification times the displacement at t (none when the
  // node has no coordinates at t).
  Coordonnee Position_deformee(const Noeud& noe, int incre) const;
  // Same with the displacement rule at every increment, 0 included (node labels).
  Coordonnee Position_amplifiee(const Noeud& noe) const;

  // Options, for the managers' tests and the derived forms.
  bool Filaire() const { return filaire; }
  bool Surface() const { return surface; }
  bool Numero() const { return numero; }
  const Couleur& Couleurs_filaires() const { return couleurs_filaires; }
  const Couleur& Couleurs_surfaces() const { return couleurs_surfaces; }
  const Couleur& Couleurs_numeros() const { return couleurs_numeros; }
  double Amplification() const { return amplification; }

 protected:
  bool filaire = true;                          // draw the edges
  bool surface = true;                          // draw the faces
  bool numero = false;                          // draw the node numbers (VRML only)
  Couleur couleurs_filaires{{0., 1., 1.}};      // plain edges (cyan)
  Couleur couleurs_surfaces{{1., 1., 0.}};      // plain faces (yellow)
  Couleur couleurs_numeros{{1., 0., 0.}};       // numbers: kept, written into no drawing
  double amplification = 1.;                    // factor on the displacement
  const Isovaleurs_vrml* isovaleurs = nullptr;  // isovalue order of the manager; not owned
  const ChoixDesMaillages_vrml* choix_mail = nullptr;  // mesh-choice order of the manager; not owned

  // Records of the isovalue-coloured shapes, one entry per position in the table of drawn
  // meshes: the triangles (three node indices each) and the edges (their first two node
  // indices) of that mesh.
  Tableau<std::list<Tableau<int> > > faces_iso;
  Tableau<std::list<Tableau<int> > > aretes_iso;
  std::list<std::string> noms_matiere;  // materials written, in order
  std::list<std::string> noms_couleur;  // colour nodes written, in order

 private:
  // True when the isovalue order is joined and active.
  bool Iso_actif() const;
  // The triangles and edges of mesh m, at position p of the drawn table, into faces_iso(p)
  // and aretes_iso(p), emptied first.
  void Enregistre_iso(LesMaillages& lesMail, int m, int p, int nb_mail);
  // The coloured shapes of every (increment, mesh) pair recorded so far, each on the
  // records of its mesh.
  void Sortie_iso(std::ostream& sort);
};

#endif
