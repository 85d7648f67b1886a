#ifndef DEFORMEES_GMSH_H
#define DEFORMEES_GMSH_H

// Deformed-shape order of the Gmsh output (command "de"): at every drawn increment the
// displacement of the nodes of the chosen meshes as a view of the result file "deplace",
// and on request the nodal velocity and acceleration in "vitesse" and "acceleration". The
// format (node-data views, or the legacy list view of the displacement only) is the
// iso-value order's. The order also keeps named alert ranges on the displacements, read
// and written in the .CVisu file only.

#include <list>
#include <string>

#include "containers/Basiques.h"
#include "output/OrdreVisu.h"

class ChoixDesMaillages_vrml;
class Isovaleurs_Gmsh;
class Mail_initiale_Gmsh;

class Deformees_Gmsh : public OrdreVisu
{
 public:
  Deformees_Gmsh();
  Deformees_Gmsh(const Deformees_Gmsh&) = default;
  Deformees_Gmsh& operator=(const Deformees_Gmsh&) = delete;
  ~Deformees_Gmsh() override = default;

  // Links to the other orders of the same manager (not owned), set once by the manager.
  void Jonction_isovaleur(const Isovaleurs_Gmsh* iso) { isovaleurs_Gmsh = iso; }
  void Jonction_ChoixDesMaillages(const ChoixDesMaillages_vrml* choix) { choix_mail = choix; }
  void Jonction_MaillageInitiale(Mail_initiale_Gmsh* mail) { mailInitial = mail; }

  // Output names: the displacement always; velocity and acceleration only when asked,
  // null otherwise.
  const std::string* Nom_deplace() const { return &nom_deplace; }
  const std::string* Nom_Vitesse() const { return sortie_vitesse ? &nom_vitesse : nullptr; }
  const std::string* Nom_Acceleration() const { return sortie_acceleration ? &nom_acceleration : nullptr; }

  // At increment 0 (new format), the mesh block at the head of each of its files; at other
  // increments, the views.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture& entreePrinc,
                EnumTypeIncre type_incre, int incre, bool, const std::map<std::string, const double*>&,
                const List_io<TypeQuelconque>&) override;
  // Console menu: alert ranges, velocity and acceleration output; ends with the order active.
  void ChoixOrdre() override;
  // The block "debut_deformee" ... "fin_deformee" of the .CVisu file.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;

  // Alert ranges and their names, in the same order.
  const std::list<DeuxDoubles>& Liste_alertes() const { return list_alerte; }
  const std::list<std::string>& Noms_alertes() const { return nom_alerte; }

 private:
  std::list<DeuxDoubles> list_alerte;  // (lower, upper) bounds
  std::list<std::string> nom_alerte;   // name of each range
  int sortie_vitesse = 0;              // 1: the velocity is written
  int sortie_acceleration = 0;         // 1: the acceleration is written
  std::string nom_deplace = "deplace";
  std::string nom_vitesse = "vitesse";
  std::string nom_acceleration = "acceleration";
  const Isovaleurs_Gmsh* isovaleurs_Gmsh = nullptr;  // not owned
  const ChoixDesMaillages_vrml* choix_mail = nullptr;  // not owned
  Mail_initiale_Gmsh* mailInitial = nullptr;           // not owned

  // Stream of a result file, or null (with a warning) when the caller did not open it.
  static std::ostream* Flux(UtilLecture& entreePrinc, const std::string& nom);
  // Node-data view of the displacement (cas 1), velocity (2) or acceleration (3).
  void VueNoeuds(UtilLecture& entreePrinc, std::ostream& sort, int cas, const Tableau<int>& tab_mail,
                 LesMaillages* lesMail, int incre) const;
  // Legacy list view of the displacement.
  void VueAncienFormat(std::ostream& sort, const Tableau<int>& tab_mail, LesMaillages* lesMail, int incre) const;
};

#endif
