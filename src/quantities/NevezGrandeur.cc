/*
 * Turns a quantity code into a concrete value, and a value back into text. One function picks the
 * class from the code and lets its stream constructor read the creation text; the other asks a
 * value for its own code and has that class write the text. The code is not written with the text,
 * so whoever reads back must have kept it and pass it in. A class's writer and its stream
 * constructor must agree on the format, and a code must name the same class in both switches. A
 * code without a case ends in a message and Sortie(1).
 */
#include "quantities/NevezGrandeur.h"

#include <iostream>

#include "frame/Sortie.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_defaut.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_BaseH.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "quantities/Tab2_Grandeur_TenseurHH.h"

// The stream must stand at the start of the creation text. The chosen constructor consumes its own
// text from there, and new frees the memory again if that constructor throws, so the caller gets
// either a complete object to delete or nothing.
TypeQuelconque::Grandeur* NevezGrandeurParticuliereEnLecture(EnuTypeQuelParticulier code, std::istream& ent)
{
  // the keyword is looked up first, so that a code outside the enumeration stops there
  const std::string nom = NomTypeQuelParticulier(code);
  switch (code)
  {
    // Nothing is taken from ent, which mirrors the writer's early return for this code; the stream
    // stays where the next item begins.
    case RIEN_TYPE_QUELCONQUE_PARTICULIER: return new Grandeur_defaut;
    case PARTICULIER_TENSEURHH: return new Grandeur_TenseurHH(ent);
    case PARTICULIER_TENSEURBB: return new Grandeur_TenseurBB(ent);
    case PARTICULIER_TENSEURBH: return new Grandeur_TenseurBH(ent);
    case PARTICULIER_TENSEURHB: return new Grandeur_TenseurHB(ent);
    case PARTICULIER_COORDONNEE: return new Grandeur_coordonnee(ent);
    case PARTICULIER_VECTEUR: return new Grandeur_Vecteur(ent);
    case PARTICULIER_VECTEUR_NOMMER: return new Grandeur_Vecteur_Nommer(ent);
    case PARTICULIER_BASE_H: return new Grandeur_BaseH(ent);
    // For the text "d= 2.5" the constructor takes the word and the number, and the new value holds
    // 2.5.
    case PARTICULIER_SCALAIRE_DOUBLE: return new Grandeur_scalaire_double(ent);
    case PARTICULIER_SCALAIRE_ENTIER: return new Grandeur_scalaire_entier(ent);
    case PARTICULIER_DDL_ETENDU: return new Grandeur_Ddl_etendu(ent);
    case PARTICULIER_TABLEAU_TENSEURHH: return new Tab_Grandeur_TenseurHH(ent);
    case PARTICULIER_TABLEAU_TENSEURBB: return new Tab_Grandeur_TenseurBB(ent);
    case PARTICULIER_TABLEAU_TENSEURBH: return new Tab_Grandeur_TenseurBH(ent);
    case PARTICULIER_TABLEAU_TENSEURHB: return new Tab_Grandeur_TenseurHB(ent);
    case PARTICULIER_TABLEAU_COORDONNEE: return new Tab_Grandeur_Coordonnee(ent);
    case PARTICULIER_TABLEAU_VECTEUR: return new Tab_Grandeur_Vecteur(ent);
    case PARTICULIER_TABLEAU_BASE_H: return new Tab_Grandeur_BaseH(ent);
    case PARTICULIER_TABLEAU_SCALAIRE_DOUBLE: return new Tab_Grandeur_scalaire_double(ent);
    case PARTICULIER_TABLEAU_SCALAIRE_ENTIER: return new Tab_Grandeur_scalaire_entier(ent);
    case PARTICULIER_TABLEAU_DDL_ETENDU: return new Tab_Grandeur_Ddl_etendu(ent);
    case PARTICULIER_TABLEAU_VECTEUR_NOMMER: return new Tab_Grandeur_Vecteur_Nommer(ent);
    // The constructor reads two sizes and then one tensor text per place: sizes 2 and 3 mean six
    // tensors before it returns.
    case PARTICULIER_TABLEAU2_TENSEURHH: return new Tab2_Grandeur_TenseurHH(ent);
    default: break;
  }
  std::cout << "\nErreur : valeur incorrecte du type EnuTypeQuelParticulier " << nom << " \n"
            << "NevezGrandeurParticuliere(EnuTypeQuelParticulier enu) \n";
  Sortie(1);
}

namespace {
// The cast is unchecked, so C must be the class whose objects report the code in the case label; a
// wrong pairing is undefined behaviour, not an error message.
template <class C>
void Creation(std::ostream& sort, const TypeQuelconque::Grandeur& g)
{
  static_cast<const C&>(g).EcriturePourLectureAvecCreation(sort);
}
}  // namespace

void EcritureGrandeurPourLectureAvecCreation(std::ostream& sort, const TypeQuelconque::Grandeur& g)
{
  switch (g.Type_enumGrandeurParticuliere())
  {
    case RIEN_TYPE_QUELCONQUE_PARTICULIER: return;  // read back from nothing
    // Creation returns void; returning its call leaves the function at once, so a handled code
    // cannot run on into the message below.
    case PARTICULIER_TENSEURHH: return Creation<Grandeur_TenseurHH>(sort, g);
    case PARTICULIER_TENSEURBB: return Creation<Grandeur_TenseurBB>(sort, g);
    case PARTICULIER_TENSEURBH: return Creation<Grandeur_TenseurBH>(sort, g);
    case PARTICULIER_TENSEURHB: return Creation<Grandeur_TenseurHB>(sort, g);
    case PARTICULIER_COORDONNEE: return Creation<Grandeur_coordonnee>(sort, g);
    case PARTICULIER_VECTEUR: return Creation<Grandeur_Vecteur>(sort, g);
    case PARTICULIER_VECTEUR_NOMMER: return Creation<Grandeur_Vecteur_Nommer>(sort, g);
    case PARTICULIER_BASE_H: return Creation<Grandeur_BaseH>(sort, g);
    case PARTICULIER_SCALAIRE_DOUBLE: return Creation<Grandeur_scalaire_double>(sort, g);
    case PARTICULIER_SCALAIRE_ENTIER: return Creation<Grandeur_scalaire_entier>(sort, g);
    case PARTICULIER_SCALAIRE_DOUBLE_NOMMER_INDICER: return Creation<Grandeur_Double_Nommer_indicer>(sort, g);
    case PARTICULIER_DDL_ETENDU: return Creation<Grandeur_Ddl_etendu>(sort, g);
    case PARTICULIER_TABLEAU_TENSEURHH: return Creation<Tab_Grandeur_TenseurHH>(sort, g);
    case PARTICULIER_TABLEAU_TENSEURBB: return Creation<Tab_Grandeur_TenseurBB>(sort, g);
    case PARTICULIER_TABLEAU_TENSEURBH: return Creation<Tab_Grandeur_TenseurBH>(sort, g);
    case PARTICULIER_TABLEAU_TENSEURHB: return Creation<Tab_Grandeur_TenseurHB>(sort, g);
    case PARTICULIER_TABLEAU_COORDONNEE: return Creation<Tab_Grandeur_Coordonnee>(sort, g);
    case PARTICULIER_TABLEAU_VECTEUR: return Creation<Tab_Grandeur_Vecteur>(sort, g);
    case PARTICULIER_TABLEAU_BASE_H: return Creation<Tab_Grandeur_BaseH>(sort, g);
    case PARTICULIER_TABLEAU_SCALAIRE_DOUBLE: return Creation<Tab_Grandeur_scalaire_double>(sort, g);
    case PARTICULIER_TABLEAU_SCALAIRE_ENTIER: return Creation<Tab_Grandeur_scalaire_entier>(sort, g);
    case PARTICULIER_TABLEAU_DDL_ETENDU: return Creation<Tab_Grandeur_Ddl_etendu>(sort, g);
    case PARTICULIER_TABLEAU_VECTEUR_NOMMER: return Creation<Tab_Grandeur_Vecteur_Nommer>(sort, g);
    case PARTICULIER_TABLEAU2_TENSEURHH: return Creation<Tab2_Grandeur_TenseurHH>(sort, g);
    default: break;
  }
  // Reached before anything has gone to sort. The keyword is looked up here because only the
  // message needs it.
  std::cout << "\nErreur : pas de texte de creation pour une grandeur de type "
            << NomTypeQuelParticulier(g.Type_enumGrandeurParticuliere()) << " \n"
            << "EcritureGrandeurPourLectureAvecCreation(ostream & sort, const TypeQuelconque::Grandeur & g) \n";
  Sortie(1);
}
