#ifndef DEFORMEES_GID_H
#define DEFORMEES_GID_H

// Deformed-mesh order of the GiD output (command "de"): at every drawn increment other
// than 0 the displacement of the nodes of the chosen meshes, as the result
// "deplacement_maillage" of the result file; at increment 0 the table of the named alert
// ranges that the displacement result refers to.

#include <list>
#include <string>

#include "containers/Basiques.h"
#include "output/OrdreVisu.h"

class Mail_initiale_Gid;

class Deformees_Gid : public OrdreVisu
{
 public:
  Deformees_Gid();
  ~Deformees_Gid() override = default;

  // Link to the initial-mesh order of the same manager (not owned), set once by the manager.
  void Jonction_MaillageInitiale(const Mail_initiale_Gid* mail) { mail_initial_Gid = mail; }

  // With retenue, increment 0 writes nothing (the files hold the table already).
  void Ecriture_retenue(bool retenue) { ecriture_retenue = retenue; }
  // Range table at increment 0, displacements at the others; nothing when inactive.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture& entreePrinc,
                EnumTypeIncre, int incre, bool, const std::map<std::string, const double*>&,
                const List_io<TypeQuelconque>&) override;
  // Console dialogue of the alert ranges; ends with the order active.
  void ChoixOrdre() override;
  // The block "debut_deformee" ... "fin_deformee" of the .CVisu file.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;

  // Alert ranges (minimum, maximum) and their names, same order.
  const std::list<DeuxDoubles>& Liste_bornes_alerte() const { return list_bornes_alerte; }
  const std::list<std::string>& Liste_noms_alerte() const { return list_noms_alerte; }
  // True for a name that can stand as one word between quotes: not empty, no blank, no
  // quote, no backslash, no control character.
  static bool NomAlerteValide(const std::string& nom);

 private:
  std::list<DeuxDoubles> list_bornes_alerte;  // (minimum, maximum); -1e-16 / 1e16: open
  std::list<std::string> list_noms_alerte;    // name of each range
  bool ecriture_retenue = false;              // increment 0 writes nothing
  const Mail_initiale_Gid* mail_initial_Gid = nullptr;  // numbering (not owned)
};

#endif
