#ifndef MAIL_INITIALE_VRML_H
#define MAIL_INITIALE_VRML_H

// The order (command "mi") that draws the chosen meshes in their initial configuration
// into the main VRML file, at increment 0 only: every face of an element split into the
// linear triangles of its reference element, every edge through its nodes, and on request
// the node numbers. Its dialogue and its .CVisu block are shared with the geomview form,
// which derives from it and draws the same meshes in OOGL. The text forms of points,
// colour nodes and colour index lists, and the walks over triangles and edges, serve the
// other drawing orders too.

#include <array>
#include <functional>
#include <iosfwd>
#include <string>

#include "output/OrdreVisu.h"

class Coordonnee;

class Mail_initiale_vrml : public OrdreVisu
{
 public:
  // A colour: red, green, blue in [0, 1].
  using Couleur = std::array<double, 3>;

  Mail_initiale_vrml();
  Mail_initiale_vrml(const Mail_initiale_vrml&) = default;
  Mail_initiale_vrml& operator=(const Mail_initiale_vrml&) = default;
  ~Mail_initiale_vrml() override = default;

  // At increment 0 and when active: the coordinate set "Coordinates-0<n>" of each chosen
  // mesh n, then its faces, edges and node numbers as asked, on the main VRML stream.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool, LesReferences*,
                LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                UtilLecture& entreePrinc, EnumTypeIncre, int incre, bool, const std::map<std::string, const double*>&,
                const List_io<TypeQuelconque>&) override;
  // Console dialogue over the options; ends with the order active.
  void ChoixOrdre() override;
  // Block "debut_maillage_initial" ... "fin_maillage_initial" of the .CVisu file. An unknown
  // record is passed over with a warning; the block also ends, with a warning, at the end
  // of its manager's block, of the file's orders or of the file. A value that does not
  // read puts back every option as it was before the block.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;

  // Options, for the managers' tests and the derived forms.
  bool Filaire() const { return filaire; }
  bool Surface() const { return surface; }
  bool Numero() const { return numero; }
  const Couleur& Couleurs_filaires() const { return couleurs_filaires; }
  const Couleur& Couleurs_surfaces() const { return couleurs_surfaces; }
  const Couleur& Couleurs_numeros() const { return couleurs_numeros; }
  double Taille_numeros() const { return taille_numeros; }

  // ---- text forms shared by the VRML and geomview drawing orders ----
  // A point: width 16 on its first component, every component at 16 significant digits
  // followed by a blank, then as many "0" of width 16 followed by a blank as the problem's
  // dimension lacks to 3. The precision of 16 stays set on the stream.
  static void SortiePoint(std::ostream& sort, const Coordonnee& x);
  // The VRML colour node "color Color { color [ R G B , ] }" of one colour.
  static void SortieNoeudCouleur(std::ostream& sort, const Couleur& c);
  // The VRML colour index list of nb primitives, every one taking colour 0.
  static void SortieIndexCouleur(std::ostream& sort, int nb);
  // Walks the linear triangles of the faces of every element of mesh m in order: debut_face
  // at each face (may be empty), then triangle with the three node indices (node number
  // minus 1). A triangle of other than three nodes prints the message with the name of the
  // caller (appel) and stops the run. Returns the number of triangles.
  static int ParcoursTriangles(LesMaillages& lesMail, int m, const std::string& appel,
                               const std::function<void()>& debut_face,
                               const std::function<void(int, int, int)>& triangle);
  // Walks the edges of every element of mesh m in order; arete gets the node indices of
  // the edge (node number minus 1), valid during the call. Returns the number of edges.
  static int ParcoursAretes(LesMaillages& lesMail, int m, const std::function<void(const Tableau<int>&)>& arete);

  // Reads three reals from the console (rest of the line discarded); true when all three
  // lie in [0, 1], and then they are in c; otherwise the refusal is printed and c is kept.
  static bool LectureCouleurConsole(Couleur& c, const char* demande);
  // Reads the records of an order's .CVisu block after its general line, up to its end
  // keyword fin (that record passed too). lit gets each record's first word and the
  // record's stream; it reads the values and returns false for a word it does not know,
  // whose record is then passed over with a warning. The block also ends, with a warning,
  // at the end keyword of a manager's block or of the file (that record left to the
  // caller) and at the end of the file. A failed read throws the reader's record error.
  static void LectureBloc(UtilLecture& ent, const std::string& fin,
                          const std::function<bool(const std::string&, std::istream&)>& lit);
  // After a failed read inside an order's block: moves past its end keyword fin, or stops
  // on the end keyword of a manager's block or of the file, or at the end of the file.
  static void PasseFinBloc(UtilLecture& ent, const std::string& fin);

 protected:
  bool filaire = true;                         // draw the edges
  bool surface = true;                         // draw the faces
  bool numero = false;                         // draw the node numbers
  Couleur couleurs_filaires{{0., 0., 1.}};     // colour of the edges
  Couleur couleurs_surfaces{{0., 1., 0.}};     // colour of the faces
  Couleur couleurs_numeros{{1., 0., 0.}};      // colour of the numbers: kept, written into no drawing
  double taille_numeros = 0.2;                 // font size of the VRML node numbers (dialogue only)
};

#endif
