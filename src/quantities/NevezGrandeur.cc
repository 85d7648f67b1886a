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

TypeQuelconque::Grandeur* NevezGrandeurParticuliereEnLecture(EnuTypeQuelParticulier code, std::istream& ent)
{
  // the keyword is looked up first, so that a code outside the enumeration stops there
  const std::string nom = NomTypeQuelParticulier(code);
  switch (code)
  {
    case RIEN_TYPE_QUELCONQUE_PARTICULIER: return new Grandeur_defaut;
    case PARTICULIER_TENSEURHH: return new Grandeur_TenseurHH(ent);
    case PARTICULIER_TENSEURBB: return new Grandeur_TenseurBB(ent);
    case PARTICULIER_TENSEURBH: return new Grandeur_TenseurBH(ent);
    case PARTICULIER_TENSEURHB: return new Grandeur_TenseurHB(ent);
    case PARTICULIER_COORDONNEE: return new Grandeur_coordonnee(ent);
    case PARTICULIER_VECTEUR: return new Grandeur_Vecteur(ent);
    case PARTICULIER_VECTEUR_NOMMER: return new Grandeur_Vecteur_Nommer(ent);
    case PARTICULIER_BASE_H: return new Grandeur_BaseH(ent);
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
    default: break;
  }
  std::cout << "\nErreur : valeur incorrecte du type EnuTypeQuelParticulier " << nom << " \n"
            << "NevezGrandeurParticuliere(EnuTypeQuelParticulier enu) \n";
  Sortie(1);
}
