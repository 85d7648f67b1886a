#ifndef CHOIXDESMAILLAGES_VRML_H
#define CHOIXDESMAILLAGES_VRML_H

// Order choosing the meshes to draw (command "cmv"); draws nothing, its manager and the
// deformed-mesh orders read its list.

#include <list>

#include "output/OrdreVisu.h"

class ChoixDesMaillages_vrml : public OrdreVisu
{
 public:
  ChoixDesMaillages_vrml();
  ChoixDesMaillages_vrml(const ChoixDesMaillages_vrml&) = default;
  ChoixDesMaillages_vrml& operator=(const ChoixDesMaillages_vrml&) = default;
  ~ChoixDesMaillages_vrml() override = default;

  void ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&, EnumTypeIncre,
                int, bool, const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override
  {
  }
  // Console dialogue over the meshes to draw; ends with the list sorted without repeats
  // and the order active.
  void ChoixOrdre() override;
  // Reads the block "debut_choix_maillage" ... "fin_choix_maillage" when the current record
  // opens it. A number that is not an existing mesh, a word that is not an integer or a
  // block without its end keyword leaves the previous list, with a message.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;

  // Keeps a pointer to the manager's mesh count (which outlives the order) and chooses
  // every mesh.
  void Init_nb_maill(int& nb);
  const std::list<int>& List_choisit() const { return list_choisit; }

 private:
  int* nb_maillage = nullptr;   // the manager's number of meshes; not owned
  std::list<int> list_choisit;  // mesh numbers to draw, 1-based
};

#endif
