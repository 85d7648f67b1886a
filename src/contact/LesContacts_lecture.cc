// Reading of the contact blocks of the command file: auto-contact count, contact zones
// (ordinary, glued, glued without initial gap) and solid-deformable pairs.

#include <iostream>
#include <sstream>
#include <string>

#include "containers/Contient.h"
#include "contact/LesContacts.h"
#include "control/ParaAlgoControle.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "nodes/Reference.h"

MotCle LesContacts::motCle(tab_Zero_string());

namespace
{

// A record that begins a contact block (glue_contact_init_gap_zero holds glue_contact).
bool Debut_bloc_contact(const std::string& texte)
{
  return Contient(texte, "auto_contact") || Contient(texte, "zone_contact") ||
         Contient(texte, "contact_solide_deformable") || Contient(texte, "glue_contact");
}

bool Debut_bloc_zones(const std::string& texte)
{
  return Contient(texte, "zone_contact") || Contient(texte, "glue_contact");
}

// True when nothing but blanks is left on the record.
bool Fin_enreg(std::istream& flot)
{
  if (!flot)
    return true;
  flot >> std::ws;
  return flot.eof();
}

// Reads "[nom_mail= <mesh>] <reference>" from the record; false when a word is missing.
bool Lit_reference(std::istream& flot, std::string& maillage, std::string& ref)
{
  std::string mot;
  maillage.clear();
  if (!(flot >> mot))
    return false;
  if (mot == "nom_mail=")
    return static_cast<bool>(flot >> maillage >> ref);
  ref = mot;
  return true;
}

[[noreturn]] void Erreur_lecture_zone(UtilLecture& entreePrinc)
{
  std::cout << "\n erreur de lecture inconnue  au niveau des references de zone de contact";
  entreePrinc.MessageBuffer("** LesContacts::Lecture_zone_contact(.. **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// The file, line and text of the current record, as the messages about a zone give them.
std::string Origine(UtilLecture& entreePrinc)
{
  std::ostringstream o;
  o << "fichier " << entreePrinc.Nom_fichier_courant() << " ligne " << entreePrinc.Numero_ligne_courante() << " : "
    << entreePrinc.ligne_filtree;
  return o.str();
}

// Stops when the reference does not exist (in the named mesh when one is named), when that
// mesh does not exist, or when the reference is empty: the message names the file and the
// line of the zone, and the mesh searched.
void Verif_reference(UtilLecture& entreePrinc, const LesReferences& lesRef, const std::string& maillage,
                     const std::string& ref)
{
  const std::string* mail = maillage.empty() ? nullptr : &maillage;
  const Reference* r = lesRef.Cherche_ref(ref, mail);
  if (r != nullptr && !lesRef.Vide_refusee(*r))
    return;
  if (mail != nullptr && !lesRef.Existe_maillage(maillage))
    std::cout << "\n erreur le maillage " << maillage << " de la reference de zone de contact : " << ref
              << " , n'existe pas";
  else
  {
    std::cout << "\n erreur le nom de reference de zone de contact : " << ref
              << (r == nullptr ? " , n'existe pas" : " , est vide (aucun numero ne lui est attache)");
    if (mail != nullptr)
      std::cout << " dans le maillage " << maillage;
  }
  std::cout << " !!\n zone de contact lue dans le " << Origine(entreePrinc)
            << "\n LesContacts::Lecture_zone_contact(.." << std::endl;
  // the message says all there is to know: no question about the data read
  throw UtilLecture::ErrNouvelleDonnee(-2);
}

// Stops when the header record of a contact block holds another word than its keyword and,
// except for the solid-deformable pairs, avec_lissage_de_la_normale.
void Verif_entete(UtilLecture& entreePrinc)
{
  std::istringstream flot(entreePrinc.ligne_filtree);
  std::string entete, mot;
  flot >> entete;
  const bool connu = entete == "auto_contact" || entete == "zone_contact" || entete == "glue_contact" ||
                     entete == "glue_contact_init_gap_zero" || entete == "contact_solide_deformable";
  bool lissage = false;
  while (connu && flot >> mot)
  {
    if (mot == "avec_lissage_de_la_normale" && !lissage && entete != "contact_solide_deformable")
    {
      lissage = true;
      continue;
    }
    break;
  }
  if (connu && !flot)
    return;
  if (!connu)
    std::cout << "\n erreur en lecture d'un bloc de contact : mot cle inconnu " << entete
              << ", on attendait auto_contact, zone_contact, glue_contact, glue_contact_init_gap_zero ou "
                 "contact_solide_deformable";
  else
    std::cout << "\n erreur en lecture de l'entete " << entete << " : le mot " << mot << " est de trop, on attendait "
              << (entete != "contact_solide_deformable" && !lissage ? "avec_lissage_de_la_normale ou " : "")
              << "la fin de l'enregistrement";
  std::cout << "\n enregistrement lu dans le " << Origine(entreePrinc) << std::endl;
  throw UtilLecture::ErrNouvelleDonnee(-2);
}
}  // namespace


void LesContacts::Lecture_zone_contact(UtilLecture& entreePrinc, const LesReferences& lesRef)
{
  const int niveau = Permet_affichage();
  // the smoothing values of the zones already read are kept
  std::list<int> lissage;
  if (lissage_zone.Taille() == static_cast<int>(zones_lues.size()))
    for (int i = 1; i <= lissage_zone.Taille(); ++i)
      lissage.push_back(lissage_zone(i));
  try
  {
    while (Debut_bloc_contact(entreePrinc.ligne_filtree))
      Lecture_passe(entreePrinc, lesRef, niveau, lissage);
  }
  catch (...)
  {
    // the zones read before an error stay, each with its smoothing value
    lissage_zone.Change_taille(static_cast<int>(lissage.size()));
    int i = 1;
    for (int l : lissage)
      lissage_zone(i++) = l;
    throw;
  }
  if (lissage.empty())
  {
    lissage_zone.Change_taille(1);
    lissage_zone(1) = 0;
    return;
  }
  lissage_zone.Change_taille(static_cast<int>(lissage.size()));
  int i = 1;
  for (int l : lissage)
    lissage_zone(i++) = l;
}

void LesContacts::Lecture_passe(UtilLecture& entreePrinc, const LesReferences& lesRef, int niveau,
                                std::list<int>& lissage)
{
  Verif_entete(entreePrinc);
  const bool lissage_passe = Contient(entreePrinc.ligne_filtree, "avec_lissage_de_la_normale");

  // ---- number of slave meshes in auto-contact
  if (Contient(entreePrinc.ligne_filtree, "auto_contact"))
  {
    entreePrinc.NouvelleDonnee();
    if (niveau > 3)
      std::cout << " lecture du nombre de domaines esclaves en auto-contact " << std::endl;
    int nb = 0;
    // a record without a number (the builder writes none for 0) is left to what follows,
    // when it is a keyword; any other is the count, alone on its record
    const bool lu = static_cast<bool>(*entreePrinc.flot_donnee >> nb);
    if ((lu && (nb < 0 || !Fin_enreg(*entreePrinc.flot_donnee))) ||
        (!lu && motCle.SimotCle(entreePrinc.ligne_filtree) == 0))
    {
      std::cout << "\n erreur en lecture du nombre de maillages en auto-contact : on attendait un entier positif "
                   "ou nul seul sur l'enregistrement\n enregistrement lu dans le "
                << Origine(entreePrinc) << std::endl;
      throw UtilLecture::ErrNouvelleDonnee(-2);
    }
    if (lu)
      origine_auto_contact = Origine(entreePrinc);
    nb_maillages_auto_contact = lu ? nb : 0;
    if (niveau > 4)
      std::cout << nb_maillages_auto_contact << std::endl;
    if (niveau > 3)
      std::cout << " fin de la lecture du nombre de domaines esclaves en auto-contact " << std::endl;
    if (lu)
      entreePrinc.NouvelleDonnee();
  }

  // ---- zones
  if (Debut_bloc_zones(entreePrinc.ligne_filtree))
  {
    const std::string& entete = entreePrinc.ligne_filtree;
    const int code = Contient(entete, "glue_contact_init_gap_zero") ? 2 : (Contient(entete, "glue_contact") ? 1 : 0);
    // the smoothing is asked on the record that begins the pass or on the zone header
    const int lisse = (lissage_passe || Contient(entete, "avec_lissage_de_la_normale")) ? 1 : 0;
    entreePrinc.NouvelleDonnee();
    if (niveau > 3)
      std::cout << " debut de la lecture des zones de contact possibles " << std::endl;
    while (motCle.SimotCle(entreePrinc.ligne_filtree) == 0)
    {
      Quatre_string_un_entier zone;
      const std::string origine = Origine(entreePrinc);
      if (!Lit_reference(*entreePrinc.flot_donnee, zone.nom1, zone.nom2))
        Erreur_lecture_zone(entreePrinc);
      Verif_reference(entreePrinc, lesRef, zone.nom1, zone.nom2);
      if (Fin_enreg(*entreePrinc.flot_donnee))
      {
        entreePrinc.NouvelleDonnee();
        // a zone without its master reference
        if (motCle.SimotCle(entreePrinc.ligne_filtree) != 0)
          Erreur_lecture_zone(entreePrinc);
      }
      if (!Lit_reference(*entreePrinc.flot_donnee, zone.nom3, zone.nom4))
        Erreur_lecture_zone(entreePrinc);
      Verif_reference(entreePrinc, lesRef, zone.nom3, zone.nom4);
      zone.n = code;
      zones_lues.push_back(zone);
      origines_zones.resize(zones_lues.size() - 1);
      origines_zones.push_back(origine);
      lissage.push_back(lisse);
      if (Fin_enreg(*entreePrinc.flot_donnee))
        entreePrinc.NouvelleDonnee();
    }
    if (niveau > 3)
      std::cout << " fin de la lecture des zones de contact " << std::endl;
  }

  // ---- solid-deformable pairs, one "solide= <mesh> deformable= <mesh>" per record, after
  // the header and an optional opening record
  if (Contient(entreePrinc.ligne_filtree, "contact_solide_deformable"))
  {
    if (niveau > 3)
      std::cout << " debut de la lecture des contacts solide-deformable " << std::endl;
    entreePrinc.NouvelleDonnee();
    while (!Contient(entreePrinc.ligne_filtree, "fin_liste_des_couples_de_noms_solide_deformable"))
    {
      std::istream& flot = *entreePrinc.flot_donnee;
      std::string mot;
      flot >> mot;
      if (mot == "debut_liste_des_couples_de_noms_solide_deformable")
        flot >> mot;
      if (flot)
      {
        std::string solide, mot_deformable, deformable;
        flot >> solide >> mot_deformable >> deformable;
        if (!flot || mot != "solide=" || mot_deformable != "deformable=")
        {
          std::cout << "\n erreur de lecture d'un couple de contact solide-deformable, on attendait: "
                    << " solide= <nom de maillage> deformable= <nom de maillage> ";
          entreePrinc.MessageBuffer("** LesContacts::Lecture_zone_contact(.. **");
          throw UtilLecture::ErrNouvelleDonnee(-1);
        }
        couples_solide_deformable.emplace_back(solide, deformable);
      }
      entreePrinc.NouvelleDonnee();
    }
    entreePrinc.NouvelleDonnee();
    if (niveau > 3)
      std::cout << " fin de la lecture des contacts solide-deformable " << std::endl;
  }
}
