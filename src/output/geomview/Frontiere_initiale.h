#ifndef FRONTIERE_INITIALE_H
#define FRONTIERE_INITIALE_H

// Order "fri": drawing of the boundary of the chosen meshes in their initial
// configuration (the faces that no other element of the mesh shares). This form holds
// the options and the console dialogue and draws nothing; Frontiere_initiale_geomview
// draws into the main geomview file and keeps the options in its .CVisu block.

#include "output/vrml/Mail_initiale_vrml.h"

class Frontiere_initiale : public OrdreVisu
{
 public:
  // Inactive, edges and faces on, no numbers, edges magenta, faces violet, numbers yellow.
  Frontiere_initiale();
  Frontiere_initiale(const Frontiere_initiale&) = default;
  Frontiere_initiale& operator=(const Frontiere_initiale&) = default;
  ~Frontiere_initiale() override = default;

  // Active and at increment 0: says that this form draws nothing.
  void ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&, EnumTypeIncre,
                int incre, bool, const std::map<std::string, const double*>&,
                const List_io<TypeQuelconque>&) override;
  // Console dialogue over the options; activates the order. "fin_prog" stops the run.
  void ChoixOrdre() override;

  bool Filaire() const { return filaire; }
  bool Surface() const { return surface; }
  bool Numero() const { return numero; }
  // Colours R, G, B, each in [0, 1].
  using Couleur = Mail_initiale_vrml::Couleur;
  const Couleur& Couleurs_filaires() const { return couleurs_filaires; }
  const Couleur& Couleurs_surfaces() const { return couleurs_surfaces; }
  const Couleur& Couleurs_numeros() const { return couleurs_numeros; }

 protected:
  bool filaire = true;   // draw the edges (no drawing uses it yet)
  bool surface = true;   // draw the faces
  bool numero = false;   // draw the node numbers (no drawing uses it yet)
  Couleur couleurs_filaires{{0.425, 0., 0.425}};  // magenta
  Couleur couleurs_surfaces{{1., 0., 1.}};        // violet
  Couleur couleurs_numeros{{1., 1., 0.}};         // yellow
};

// The geomview form: the faces of the boundary elements of each chosen mesh, one OFF
// object each, into the main geomview file, at increment 0.
class Frontiere_initiale_geomview : public Frontiere_initiale
{
 public:
  Frontiere_initiale_geomview() = default;
  Frontiere_initiale_geomview(const Frontiere_initiale_geomview&) = default;
  Frontiere_initiale_geomview& operator=(const Frontiere_initiale_geomview&) = default;
  ~Frontiere_initiale_geomview() override = default;

  // Active and at increment 0 only: makes the meshes build their boundary elements when
  // an option is set, then draws the boundary faces of each mesh of tab_mail.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool, LesReferences*,
                LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                UtilLecture& entreePrinc, EnumTypeIncre, int incre, bool,
                const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override;
  // The block "debut_frontiere_initiale" ... "fin_frontiere_initiale", read when the
  // current record opens it: the general line, then "en_filaire", "surface",
  // "les_numeros" (0 or 1) and "couleurs_filaires_RGB", "couleurs_surfaces_RGB",
  // "couleurs_numeros_RGB" (three reals in [0, 1]). A value out of its range keeps the
  // previous one and an unknown record is skipped, each with a warning; the block also
  // ends at the end of its manager's block or of the file's commands, with a warning.
  // A reading failure (end of the file) puts the options back as they were.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
};

#endif
