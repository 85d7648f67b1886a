#ifndef FONCTIONESSAI_H
#define FONCTIONESSAI_H

// A minimal kind of multi-variable function for the tests of the base: it returns the
// local arguments it receives followed by the values of its global variables, so that
// the flattening of the typed arguments and the fetching of the globals can be read
// back exactly. Its data: argument declarations and permet_affichage_, closed by
// "fin_essai_".

#include <iostream>
#include <string>

#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "frame/UtilLecture.h"
#include "functions/fonctions_nD/Fonction_nD.h"

class FonctionEssai : public Fonction_nD
{
 public:
  explicit FonctionEssai(const std::string& nom = "essai") : Fonction_nD(nom, FONCTION_EXPRESSION_LITTERALE_nD) {}
  FonctionEssai(const Tableau<std::string>& noms, const std::string& nom = "essai")
      : Fonction_nD(noms, nom, FONCTION_EXPRESSION_LITTERALE_nD)
  {
    Definition_depend_M();
    Definition_depend_temps();
  }
  FonctionEssai(const FonctionEssai& a) : Fonction_nD(a), ret(a.ret) {}

  Fonction_nD& operator=(const Fonction_nD& a) override
  {
    Transfert_info(a);
    return *this;
  }
  void Affiche(int niveau) const override
  {
    std::cout << "\n FonctionEssai " << nom_ref;
    Affiche_interne(niveau);
  }
  bool Complet_Fonction(bool) const override { return Complet_var(); }
  int NbComposante() const override { return ret.Taille(); }
  void LectDonnParticulieres_Fonction_nD(const std::string& nom, UtilLecture* entreePrinc) override
  {
    nom_ref = nom;
    entreePrinc->NouvelleDonnee();
    while (entreePrinc->ligne_filtree.find("fin_essai_") == std::string::npos)
    {
      std::string mot;
      *(entreePrinc->flot_donnee) >> mot;
      if (entreePrinc->flot_donnee->fail())
      {
        entreePrinc->NouvelleDonneeSansInf();
        *(entreePrinc->flot_donnee) >> mot;
      }
      if (Est_relatif_a_lecture_variable(mot))
        Lecture_variables(mot, entreePrinc);
      else if (mot == "permet_affichage_")
        *(entreePrinc->flot_donnee) >> permet_affichage;
    }
    Construction_index_conteneurs_evoluees();
    Definition_depend_M();
    Definition_depend_temps();
  }
  bool Mise_a_jour_variables_globales() override { return Mise_a_jour_variables_globales_interne(); }
  void Info_commande_Fonctions_nD(UtilLecture&) override {}
  Tableau<double>* Valeur_FnD_interne(Tableau<double>* xi) override
  {
    ++nb_appels;
    const int n = (xi != nullptr) ? xi->Taille() : 0;
    Recup_Grandeurs_globales();
    ret.Change_taille(n + val_glob.Taille());
    for (int i = 1; i <= n; ++i)
      ret(i) = (*xi)(i);
    for (int i = 1; i <= val_glob.Taille(); ++i)
      ret(n + i) = val_glob(i);
    if (echec)
      throw ErrCalculFct_nD();
    return &ret;
  }
  Tableau<double>* Valeur_pour_variables_globales_interne() override { return Valeur_FnD_interne(nullptr); }
  void Lecture_base_info(std::istream& ent, int cas) override
  {
    Lect_base_info(ent, cas);
    Definition_depend_M();
    Definition_depend_temps();
  }
  void Ecriture_base_info(std::ostream& sort, int cas) override { Ecrit_base_info(sort, cas); }
  void SchemaXML_Fonctions_nD(std::ostream&, Enum_IO_XML) override {}

  // the base's protected services, opened to the tests
  using Fonction_nD::Affiche_interne;
  using Fonction_nD::Construction_index_conteneurs_evoluees;
  using Fonction_nD::Definition_depend_M;
  using Fonction_nD::Ecrit_base_info;
  using Fonction_nD::Lect_base_info;
  using Fonction_nD::Mise_a_jour_variables_globales_interne;
  using Fonction_nD::Transfert_info;
  void Niveau(int n) { permet_affichage = n; }
  const Tableau<int>& Posi_ddl_enum() const { return posi_ddl_enum; }
  const Tableau<int>& Type_des_variables() const { return type_des_variables; }
  const Tableau<double>& Val_glob() const { return val_glob; }
  void ChangeAbsolue(int a) { absolue = a; }

  Tableau<double> ret;  // last result
  int nb_appels = 0;    // calls of the kind
  bool echec = false;   // the kind fails after computing
};

#endif
