/*
 * Supplies what the visualisation orders have in common: their texts and command word, the
 * recognition of a typed answer, and the activity line at the head of a .CVisu block. The default
 * actions only print a message, so an order that does not override them can still be run by its
 * manager. The named coordinate lists are static, hence shared by the orders, and the base
 * initialisation empties them. Separate helpers complete the quantities asked at the nodes, stop
 * the run for integration-point quantities that a format cannot draw, and tidy lists of numbers.
 */
#include "output/OrdreVisu.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "contact/LesContacts.h"
#include "elements/Element.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "mesh/LesMaillages.h"
#include "containers/Tableau.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "enums/Ddl_enum_etendu.h"
#include "quantities/TypeQuelconque.h"

// The two lists go together, names and coordinates, and are emptied in one place,
// Mise_zero_coordo.
std::list<std::string> OrdreVisu::list_nom_coordinate;
std::list<std::list<Coordonnee> > OrdreVisu::list_coordinate;

std::string OrdreVisu::Nom_TypeIncre(EnumTypeIncre id_nom)
{
  switch (id_nom)
  {
    case PREMIER_INCRE: return "PREMIER_INCRE";
    case INCRE_COURANT: return "INCRE_COURANT";
    case DERNIER_INCRE: return "DERNIER_INCRE";
  }
  // Reached only by a value outside the enumeration, since each case returns.
  KV_ARRET("\nErreur : valeur incorrecte du type EnumTypeIncre !\n"
           << "OrdreVisu::Nom_TypeIncre (const OrdreVisu::EnumTypeIncre id_nom) \n");
}

// Inverse of Nom_TypeIncre. The name must match exactly, upper case included; another one stops
// the run.
OrdreVisu::EnumTypeIncre OrdreVisu::Id_nom_TypeIncre(const std::string& nom)
{
  if (nom == "PREMIER_INCRE") return PREMIER_INCRE;
  if (nom == "INCRE_COURANT") return INCRE_COURANT;
  if (nom == "DERNIER_INCRE") return DERNIER_INCRE;
  KV_ARRET("\nErreur : nom du degre de type d'increment inconnu ! (" << nom << ") \n"
           << "EnumTypeIncre OrdreVisu::Id_nom_TypeIncre (const string nom_TypeIncre) \n");
}

OrdreVisu::OrdreVisu(const std::string& lib, const std::string& expli, const std::string& comm)
  : libelle(lib), explication(expli), commande(comm)
{
}

void OrdreVisu::Initialisation(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*,
                               Charge*, LesCondLim*, LesContacts*, Resultats*, EnumTypeIncre, int,
                               const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&,
                               bool)
{
  // An order that overrides this method without calling it does not empty the shared coordinates.
  Mise_zero_coordo();
}

void OrdreVisu::ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                         DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&,
                         EnumTypeIncre, int, bool, const std::map<std::string, const double*>&,
                         const List_io<TypeQuelconque>&)
{
  std::cout << "\n actuellement aucune action n'est implantee pour cet ordre "
            << "\n OrdreVisu::ExeOrdre( ";
  Affiche_ordre();
}

void OrdreVisu::Lecture_parametres_OrdreVisu(UtilLecture&)
{
  std::cout << "\n " << libelle << " actuellement aucune lecture de parametre n'est implantee pour cet ordre "
            << "\n OrdreVisu::Lecture_parametres_OrdreVisu( ";
  Affiche_ordre();
}

void OrdreVisu::Ecriture_parametres_OrdreVisu(UtilLecture&)
{
  std::cout << "\n " << libelle << " actuellement aucune ecriture de parametre n'est implantee pour cet ordre "
            << "\n OrdreVisu::Ecriture_parametres_OrdreVisu( ";
  Affiche_ordre();
}

void OrdreVisu::Affiche_ordre() const
{
  // An order with an empty label shows no line at all in the menu.
  if (libelle.empty()) return;
  std::cout << "\n" << libelle << ": " << std::setw(10) << std::right << commande;
}

void OrdreVisu::Explication_detaillee() const { std::cout << "\n" << explication; }

bool OrdreVisu::OrdreVrai(const std::string& reponse) const
{
  // The test on the command is needed because an empty text is found in every answer, which would
  // make such an order match anything.
  if (reponse.empty() || commande.empty()) return false;
  // Only the answer is put in lower case, so a command word has to be given in lower case. It may
  // stand anywhere in the answer, hence a command contained in another one would match for both.
  return Minuscules(reponse).find(commande) != std::string::npos;
}

void OrdreVisu::changeLibelle(const std::string& lib, const std::string& expli, const std::string& comm)
{
  libelle = lib;
  explication = expli;
  commande = comm;
}

void OrdreVisu::Ajoute_grandeurs_contact(Tableau<List_io<TypeQuelconque> >& aux_noeuds, const LesContacts& contacts,
                                         bool absolue)
{
  const List_io<TypeQuelconque> contact = contacts.ListeGrandeurs_particulieres(absolue);
  // Quantities are compared by type only, and one already in the list of a mesh is kept as it is.
  // A second call with the same contacts therefore adds nothing.
  for (int m = 1; m <= aux_noeuds.Taille(); ++m)
    for (const TypeQuelconque& q : contact)
      if (std::none_of(aux_noeuds(m).begin(), aux_noeuds(m).end(),
                       [&q](const TypeQuelconque& x) { return x.EnuTypeQuelconque() == q.EnuTypeQuelconque(); }))
        aux_noeuds(m).push_back(q);
}

void OrdreVisu::Refuse_vues_aux_points(const LesMaillages& lesMail, const Tableau<List_io<Ddl_enum_etendu> >& ddl,
                                       const Tableau<List_io<TypeQuelconque> >& evoluees,
                                       const Tableau<List_io<TypeQuelconque> >& particulieres,
                                       const std::string& format)
{
  for (int m = 1; m <= lesMail.NbMaillage(); ++m)
  {
    std::string quoi;
    auto ajoute = [&quoi](const std::string& nom) { quoi += (quoi.empty() ? "" : " ") + nom; };
    // The tables may be shorter than the number of meshes; a mesh beyond their end simply asks for
    // nothing.
    if (m <= ddl.Taille())
      for (const Ddl_enum_etendu& d : ddl(m)) ajoute(d.Nom_plein());
    for (const Tableau<List_io<TypeQuelconque> >* t : {&evoluees, &particulieres})
      if (m <= t->Taille())
        for (const TypeQuelconque& q : (*t)(m)) ajoute(q.EnuTypeQuelconque().NomPlein());
    // A mesh with no quantity asked at its integration points may hold elements that cannot draw
    // them, so its elements are not examined.
    if (quoi.empty()) continue;
    for (int e = 1; e <= lesMail.Nombre_element(m); ++e)
    {
      const Element& el = lesMail.Element_LesMaille_const(m, e);
      if (el.Vues_aux_points_possibles()) continue;
      std::cout << "\n Erreur : le maillage " << lesMail.NomMaillage(m) << " contient l'element "
                << el.Num_elt_const() << " (" << Nom_geom(el.Id_geometrie()) << " "
                << Nom_interpol(el.Id_interpolation()) << ") dont les points d'integration ne sont pas dessines par "
                << format << " : les grandeurs aux points d'integration demandees (" << quoi
                << ") ne peuvent pas etre sorties, retirez-les du fichier .CVisu " << std::endl;
      // The run stops at the first such element, so the message names one element but all the
      // quantities asked for its mesh.
      Sortie(1);
    }
  }
}

void OrdreVisu::Propre_liste(std::list<int>& liste)
{
  // Sorting has to come first because unique removes only equal neighbours: 5 0 5 becomes 0 5 5,
  // then 0 5.
  liste.sort();
  liste.unique();
  std::cout << "\n liste finale : ";
  for (int n : liste) std::cout << n << " ";
  std::cout << "\n";
}

void OrdreVisu::Mise_zero_coordo()
{
  // The list of names answers for both, so coordinates must not be stored without a name, or they
  // would survive this call.
  if (list_nom_coordinate.empty()) return;
  list_nom_coordinate.clear();
  list_coordinate.clear();
}

void OrdreVisu::Ecrit_para_OrdreVisu_general(UtilLecture& entreePrinc) const
{
  std::ostream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n actif " << (actif ? 1 : 0) << "   # <0 ou 1> indique si l'ordre est actif ou non ";
}

void OrdreVisu::Lect_para_OrdreVisu_general(UtilLecture& entreePrinc)
{
  // the order is named by the start keyword of its block, the record held on entry
  std::string ordre;
  // The keyword is copied now because the next record replaces the line, and the error reports
  // below still need it.
  std::istringstream(entreePrinc.ligne_filtree_CVisu) >> ordre;
  entreePrinc.NouvelleDonneeCVisu();  // the end of the file goes to the order's reader
  try
  {
    std::istream& flot = *entreePrinc.flot_donnee_CVisu;
    std::string mot;
    // An empty record is handled like a bad value: the exception leads to the common handler
    // below.
    if (!(flot >> mot)) throw std::ios_base::failure("actif");
    if (mot != "actif")
    {
      std::cout << "\n ERREUR dans la lecture de l'activite de l'ordre, on le met inactif par defaut";
      entreePrinc.Erreur_ordre_CVisu(ordre);
      actif = false;
      return;  // the order's own reading goes on with the rest of this record
    }
    std::string valeur;
    // Only the exact words "0" and "1" are accepted, the two that Ecrit_para_OrdreVisu_general
    // writes. A word such as "2" or "oui" makes the order inactive.
    if (!(flot >> valeur) || (valeur != "0" && valeur != "1")) throw std::ios_base::failure("actif");
    actif = (valeur == "1");
    // On success the record after the activity line is current on return, ready for the order's
    // own data. Unlike the first call above, this one lies inside the try, so a failure here goes
    // through the handler.
    entreePrinc.NouvelleDonneeCVisu();
  }
  catch (...)
  {
    RelanceSiSortie();
    std::cout << "\n Erreur en lecture de l'activite de l'ordre a partir d'un fichier .CVisu,"
              << " , on le met inactif par defaut !! ";
    entreePrinc.Erreur_ordre_CVisu(ordre);
    actif = false;
  }
}
