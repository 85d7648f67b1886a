/*
 * Keeps the named curves of a calculation and ties together those built on others. Storage,
 * section reading and restart records are done by the Registre template, which gets its texts and
 * curve operations from Politique; what is added here is the linking. After a section or a restart
 * record that brings curves, LienEntreCourbes refuses cycles, then Lien_courbe turns the names
 * each curve still asks for into pointers. These refer to curves owned by the registry, which must
 * therefore outlive its users.
 */
#include "functions/courbes/LesCourbes1D.h"

#include <iostream>
#include <list>

#include "enums/EnumCourbe1D.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"

// Static functions only: Registre calls them by these names, so a change of name or signature has
// to be made on both sides.
struct LesCourbes1D::Politique
{
  using Genre = EnumCourbe1D;
  static const TextesRegistre& Textes()
  {
    static const TextesRegistre textes = [] {
      TextesRegistre t{};
      t.absent = " \n pb la courbe1D de nom ";
      t.absent_fin = " n'existe pas !! ";
      t.doublon = " \n Erreur de lecture de courbes 1D, deux courbes ont le meme nom \n";
      t.doublon_lecture = "LesCourbes1D::LectureLesCourbes1D(UtilLecture & entreePrinc)";
      t.doublon_reprise = "LesCourbes1D::Lecture_base_info(...";
      t.cycle = "\n *** erreur, les courbes suivantes dependent les unes des autres en boucle : ";
      t.cycle_fin = "\n LesCourbes1D::Lien_entre_courbes(...) ";
      t.tampon = "buf0_LesCourbes1D";
      t.etiquette = "****les_courbes1D_:_nombre= ";
      t.nombre_faux = "\n erreur en lecture du nombre de courbes: ";
      t.nombre_faux_fin = "\n LesCourbes1D::Lecture_base_info(...";
      t.annonce_reprise = " == lecture des courbes \n";
      t.reference_absente1 = "\n erreur 1 en lecture de la courbe  de nom ";
      t.reference_absente2 = "\n erreur 2 en lecture de la courbe  de nom ";
      t.reference_absente_fin = " elle n'existe pas dans la liste des courbes avec reference\n LesCourbes1D::Lecture_pour_base_info(...";
      t.section = "les_courbes_1D";
      t.debut_section = " debut de la lecture de courbes ";
      t.fin_section = " fin de la lecture de courbes ";
      t.lecture_objet = " lecture de la courbe ";
      t.lecture_objet_fin = "";
      t.fin_objet = " fin de la lecture de la courbe ";
      t.fin_objet_fin = "";
      t.tampon_doublon = "lecture des  courbes1D";
      t.erreur_section = "\n ** erreur en lecture d'une courbes 1D ";
      t.laisser_ErrSortie = true;  // an error exit raised inside a curve reader keeps stopping the run
      t.question = "\n voulez-vous utiliser des courbes 1D ? (rep o ou n (defaut)) ";
      t.choix = "\n Donner le type de courbe que vous souhaitez utiliser: ?  "
          "\n (NB: l'utilitaire va definir un exemple de courbe qu'il faudra ensuite adapter !)   ";
      t.inclusion = "inclusion d'un fichier de def de courbe ";
      t.deja_choisi_fin = "";
      t.exemple = "exemple_courbe";
      t.entete = "\n#-------------------------------------\n# definition facultative de courbe 1D|"
          "\n#-------------------------------------\n \n            les_courbes_1D #------------";
      t.pied = "\n#------------- fin def des courbes 1D ------------------------";
      t.nom_fichier_non_vide = false;
      return t;
    }();
    return textes;
  }
  static bool GenreConnu(const std::string& mot) { return Type_EnumCourbe1D_existe(mot); }
  static Genre GenreLu(const std::string& mot) { return Id_Nom_Courbe1D(mot); }
  static Courbe1D* Nouveau(const std::string& nom, Genre g) { return Courbe1D::New_Courbe1D(nom, g); }
  static const std::string& Nom(const Courbe1D& c) { return c.NomCourbe(); }
  static Genre GenreDe(const Courbe1D& c) { return c.Type_courbe(); }
  static void LectureDonnees(Courbe1D& c, const std::string& nom, UtilLecture& entreePrinc)
  {
    c.LectDonnParticulieres_courbes(nom, &entreePrinc);
    // in the section the curve's last record holds nothing after its last value or its
    // end keyword (a curve defined inside a law or a load, the options that follow it)
    entreePrinc.Fin_enregistrement("la courbe " + nom + " (" + Nom_Courbe1D(c.Type_courbe()) + ")");
  }
  static void Ecriture(Courbe1D& c, std::ostream& sort, int cas) { c.Ecriture_base_info(sort, cas); }
  static void Lecture(Courbe1D& c, std::istream& ent, int cas) { c.Lecture_base_info(ent, cas); }
  // noms is left as it came when the curve depends on nothing. For members held as MembreCourbe1D,
  // only names not bound yet are listed.
  static void Dependances(const Courbe1D& c, std::list<std::string>& noms)
  {
    if (c.DependAutreCourbes())
      c.ListDependanceCourbes(noms);
  }
  static std::list<Genre> Disponibles() { return Courbe1D::Liste_courbe_disponible(); }
  static std::string NomGenre(Genre g) { return Nom_Courbe1D(g); }
  static void InfoCommande(Courbe1D& c, UtilLecture& entreePrinc) { c.Info_commande_Courbes1D(entreePrinc); }
};

LesCourbes1D::LesCourbes1D() = default;

// Defined here, where Courbe1D and Politique are complete types; in the header both are only
// declared, and deleting the curves needs the full type.
LesCourbes1D::~LesCourbes1D() = default;

void LesCourbes1D::Lecture(UtilLecture& entreePrinc)
{
  lesCourbes.Lecture(entreePrinc);
  // Linked once the whole section is read, so a curve may name another that comes after it.
  LienEntreCourbes();
}

bool LesCourbes1D::Existe(const std::string& nom) const { return lesCourbes.Existe(nom); }

Courbe1D* LesCourbes1D::Trouve(const std::string& nom) const { return lesCourbes.Trouve(nom); }

void LesCourbes1D::Verif_nom_ou_type(const std::string& mot, UtilLecture& entreePrinc, const std::string& tampon) const
{
  if (Existe(mot) || Type_EnumCourbe1D_existe(mot))
    return;
  if (ParaGlob::Francais())
    std::cout << "\n erreur en lecture : \"" << mot << "\" n'est ni le nom d'une courbe de les_courbes_1D ni un type"
              << " de courbe ";
  else
    std::cout << "\n error in reading: \"" << mot << "\" is neither the name of a curve of les_courbes_1D nor a"
              << " curve kind ";
  entreePrinc.MessageBuffer(tampon);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Asks the curve for the names it lacks, then hands it the curves found. A union with members cf1,
// cf2, cf1 gives three names and three pointers; each member takes the first pointer bearing its
// name, so the repeat does no harm.
void LesCourbes1D::Lien_courbe(Courbe1D* courbe) const
{
  if (courbe == nullptr || !courbe->DependAutreCourbes())
    return;
  std::list<std::string> noms;
  courbe->ListDependanceCourbes(noms);
  // All members may already be bound although the curve depends on others; a second call then does
  // nothing.
  if (noms.empty())
    return;
  std::list<Courbe1D*> pointeurs;
  for (const std::string& n : noms)
    pointeurs.push_back(Trouve(n));
  courbe->Lien_entre_courbe(pointeurs);
}

void LesCourbes1D::LienEntreCourbes()
{
  // Must come before any binding: a bound member no longer reports its name, so a loop such as A
  // on B and B on A would go unseen, and evaluating it would recurse without end.
  lesCourbes.VerifCycles();
  for (auto& c : lesCourbes)
    Lien_courbe(c.second.get());
}

// Goes through all the curves instead of stopping at the first incomplete one, so a single call
// shows them all.
bool LesCourbes1D::Complet()
{
  bool ok = true;
  for (auto& c : lesCourbes)
    if (!c.second->Complet_courbe())
    {
      std::cout << "\n erreur!!! la courbe n'est pas complete";
      c.second->Affiche();
      ok = false;
    }
  return ok;
}

void LesCourbes1D::Affiche() const
{
  std::cout << " \n ------- affichage des listes de courbes ------- \n ";
  for (const auto& c : lesCourbes)
  {
    std::cout << "\n";
    c.second->Affiche();
  }
  std::cout << std::endl;
}

void LesCourbes1D::Ecriture_base_info(std::ostream& sort, int cas) { lesCourbes.Ecriture_base_info(sort, cas); }

void LesCourbes1D::Lecture_base_info(std::istream& ent, int cas)
{
  // Restart records hold named members by name only, so the pointers have to be rebuilt, here when
  // the registry's reader returns true.
  if (lesCourbes.Lecture_base_info(ent, cas))
    LienEntreCourbes();
}

void LesCourbes1D::Ecriture_pour_base_info(std::ostream& sort, int cas, Courbe1D* courbe)
{
  Registre<Courbe1D, Politique>::Ecriture_reference(sort, cas, courbe);
}

Courbe1D* LesCourbes1D::Lecture_pour_base_info(std::istream& ent, int cas, Courbe1D* courbe)
{
  // The link step is passed as a callback because it needs the look-up by name of this object,
  // which a curve read back does not have.
  return lesCourbes.Lecture_reference(ent, cas, courbe, [this](Courbe1D* c) { Lien_courbe(c); });
}

void LesCourbes1D::Info_commande_lesCourbes1D(UtilLecture& entreePrinc) { lesCourbes.Info_commande(entreePrinc); }

void LesCourbes1D::SchemaXML_lesCourbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  if (enu == XML_TYPE_GLOBAUX)
    lesCourbes.Exemples([](int) { return true; });
  for (auto& c : lesCourbes)
    c.second->SchemaXML_Courbes1D(sort, enu);
}
