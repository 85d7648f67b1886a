#ifndef FONCTIONPOTENTIELESSAI_H
#define FONCTIONPOTENTIELESSAI_H

// A function nD for the tests of HYPER_EXTERNE_W whose nine values are computed by C++
// code from its local arguments (as an external program would, without any check of its
// own), so that a potential with non-zero second derivatives, or one returning NaN, can be
// given to the law. Its arguments are declared by name at construction.

#include <functional>
#include <iostream>
#include <string>

#include "functions/fonctions_nD/Fonction_nD.h"

class FonctionPotentielEssai : public Fonction_nD
{
 public:
  using Calcul = std::function<void(const Tableau<double>& x, Tableau<double>& r)>;
  FonctionPotentielEssai(const Tableau<std::string>& noms, Calcul c, const std::string& nom = "potentiel_essai")
      : Fonction_nD(noms, nom, FONCTION_EXTERNE_ND), calcul(std::move(c)), ret(9)
  {
    Definition_depend_M();
    Definition_depend_temps();
  }

  Fonction_nD& operator=(const Fonction_nD& a) override
  {
    Transfert_info(a);
    return *this;
  }
  void Affiche(int) const override { std::cout << "\n FonctionPotentielEssai " << nom_ref; }
  bool Complet_Fonction(bool) const override { return true; }
  int NbComposante() const override { return ret.Taille(); }
  void LectDonnParticulieres_Fonction_nD(const std::string&, UtilLecture*) override {}
  bool Mise_a_jour_variables_globales() override { return false; }
  void Info_commande_Fonctions_nD(UtilLecture&) override {}
  Tableau<double>* Valeur_FnD_interne(Tableau<double>* xi) override
  {
    ++nb_appels;
    arguments = *xi;
    calcul(*xi, ret);
    return &ret;
  }
  Tableau<double>* Valeur_pour_variables_globales_interne() override { return &ret; }
  void Lecture_base_info(std::istream&, int) override {}
  void Ecriture_base_info(std::ostream&, int) override {}
  void SchemaXML_Fonctions_nD(std::ostream&, Enum_IO_XML) override {}

  Calcul calcul;
  Tableau<double> ret;        // the nine values (or another size for the tests of size)
  Tableau<double> arguments;  // the arguments of the last call
  int nb_appels = 0;
};

#endif
