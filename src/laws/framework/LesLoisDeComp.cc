/*
 * Keeps two tables, one from element references to material names and one from material names to
 * laws, filled from the command file or from a restart record. The laws are owned by lois while
 * tabLoi holds bare pointers to them, so Change_lois replaces both together and then links the
 * umat laws to the laws they name. In a command file the references are read first, then the
 * materials, then the categories are checked across both tables. Lookups, the simplified tangent
 * switch, printing and timing then work on these tables, and a console dialogue can write the two
 * sections of a command file.
 */
#include "laws/framework/LesLoisDeComp.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <list>
#include <sstream>
#include <vector>

#include "blocks/LectBloc.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "frame/ConstMath.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"
#include "nodes/LesReferences.h"
#include "nodes/Reference.h"
#include "umat/Loi_Umat.h"

namespace {

// Names read from a file (meshes, references, materials) are single printable words of
// bounded length.
constexpr std::size_t longueur_nom_maxi = 256;
// Beyond this a count of a restart record is damaged.
constexpr int nombre_maxi_reprise = 10000000;

// Accepts the codes 33 to 126 only, so a blank, a control character or an accented byte refuses
// the name. The result does not depend on the sign of char: a byte from 128 up is either negative
// or above 127, and fails one of the two bounds.
bool NomValide(const std::string& nom)
{
  return !nom.empty() && nom.size() <= longueur_nom_maxi &&
         std::all_of(nom.begin(), nom.end(), [](char c) { return c > ' ' && c < 127; });
}

const char* const origine_LecRef = " LesLoisDeComp::LecRef(UtilLecture& entreePrinc,LesReferences& lesRef) ";
const char* const tampon_LecRef = "lecture des references de materiaux";
const char* const tampon_LecMateriaux = "lecture des  materiaux";
const char* const origine_LecMateriaux_ref = "\n LesLoisDeComp::LecMateriaux(UtilLecture& entreePrinc,LesReferences& lesRef) ";
const char* const origine_LecMateriaux = " LesLoisDeComp::LecMateriaux(UtilLecture& entreePrinc) ";
const char* const origine_Lecture_base_info = "\n LesLoisDeComp::Lecture_base_info(istream& ent,const int cas)";

// Message buffer, then the read error of the sections.
[[noreturn]] void ErreurLecture(UtilLecture& entreePrinc, const char* tampon)
{
  // The tag is given to the reader before the throw. As no call returns, the callers go on without
  // an else and may use what they have just tested, such as a non-null reference.
  entreePrinc.MessageBuffer(tampon);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Reads a label of the restart record and stops when it is not the one expected.
void Etiquette(std::istream& ent, const char* attendu)
{
  // The word is taken with >>, so blanks and line ends before it do not count, but a label can
  // hold no blank itself.
  std::string mot;
  ent >> mot;
  KV_VERIF(!ent.fail() && mot == attendu, "\n erreur en lecture des lois de comportement: on attendait "
                                              << attendu << " et on a lu: " << mot << origine_Lecture_base_info);
}

// Reads a count or a number of the restart record, within [mini, maxi].
int Entier(std::istream& ent, int mini, int maxi, const char* quoi)
{
  // Giving the same value for mini and maxi demands that exact number, which is how the running
  // numbers of a record are checked: with i = 3 only 3 passes. The value is read as a long and
  // compared with int bounds first, so the final cast loses nothing.
  long n = -1;
  ent >> n;
  KV_VERIF(!ent.fail() && n >= mini && n <= maxi, "\n erreur en lecture des lois de comportement: " << quoi
                                                      << " illisible ou hors de [" << mini << "," << maxi
                                                      << "] " << origine_Lecture_base_info);
  return static_cast<int>(n);
}

// Reads a name of the restart record.
std::string Nom(std::istream& ent)
{
  std::string nom;
  ent >> nom;
  KV_VERIF(!ent.fail() && NomValide(nom), "\n erreur en lecture des lois de comportement: nom non valide: "
                                              << nom << origine_Lecture_base_info);
  return nom;
}

}  // namespace

// ------------------------------------------------------------------------ RefLoi, Loi

void LesLoisDeComp::RefLoi::Change_nom_maillage(const std::string& nom)
{
  // A caller that may have no mesh name tests for it before the call, as Lecture_base_info does
  // with nom_mail.
  KV_VERIF(!nom.empty(), "\nErreur : reference de nom de maillage non valide  car de longueur nulle ! "
                             << " nom_mail= " << nom << "\n"
                             << "LesLoisDeComp::RefLoi::Change_nom_maillage(....) \n");
  nom_maillage = nom;
}

std::ostream& operator<<(std::ostream& sort, const LesLoisDeComp::RefLoi& a)
{
  // The leading word is a tag that operator>> demands before it reads the two names.
  return sort << "LesLoisDeComp::RefLoi " << a.nom_ref << " " << a.nom_materiau << "\n";
}

std::istream& operator>>(std::istream& ent, LesLoisDeComp::RefLoi& a)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "LesLoisDeComp::RefLoi", "\n erreur en lecture d'une LesLoisDeComp::RefLoi, mot lu: " << mot);
  return ent >> a.nom_ref >> a.nom_materiau;
}

std::ostream& operator<<(std::ostream& sort, const LesLoisDeComp::Loi& a)
{
  return sort << "LesLoisDeComp::Loi " << a.nom_materiau << "\n";
}

std::istream& operator>>(std::istream& ent, LesLoisDeComp::Loi& a)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "LesLoisDeComp::Loi", "\n erreur en lecture d'une LesLoisDeComp::Loi, mot lu: " << mot);
  // The text holds the name only, so the pointer is cleared and the law has to be attached
  // afterwards.
  a.loi = nullptr;
  return ent >> a.nom_materiau;
}

// ------------------------------------------------------------------------ registry

LesLoisDeComp::~LesLoisDeComp() = default;

// Takes over the laws, nouvelles[i] being the law of the material noms[i]; there must be at least
// as many laws as names. On return nouvelles is empty and the laws held before are destroyed.
void LesLoisDeComp::Change_lois(std::vector<std::unique_ptr<LoiAbstraiteGeneral>>& nouvelles,
                                const std::vector<std::string>& noms)
{
  Tableau<Loi> tab(static_cast<int>(noms.size()));
  // Tableau counts from 1 and the vectors from 0: noms[0] goes to tab(1).
  for (std::size_t i = 0; i < noms.size(); ++i)
    tab(static_cast<int>(i) + 1) = Loi(noms[i], nouvelles[i].get());
  tabLoi = tab;
  // The swap moves the owners and not the laws, so the pointers just put in tabLoi stay good. The
  // former laws are now in nouvelles and go with clear(), when tabLoi no longer refers to them.
  // Lie_lois_umat must follow, since list_loi_umat still points to the former laws until it is
  // rebuilt.
  lois.swap(nouvelles);
  nouvelles.clear();
  Lie_lois_umat();
}

namespace {

// The umat laws of l: itself, or those held by the laws it holds, at any depth.
void Lois_umat_de(LoiAbstraiteGeneral* l, std::vector<Loi_Umat*>& umat)
{
  // The descent stops at an umat law, whose own inner law is reached by name and not through this
  // search. A null pointer fails both casts and adds nothing, as does a law that is not
  // mechanical.
  if (Loi_Umat* u = dynamic_cast<Loi_Umat*>(l))
  {
    umat.push_back(u);
    return;
  }
  if (Loi_comp_abstraite* c = dynamic_cast<Loi_comp_abstraite*>(l))
    for (int i = 1; i <= c->Nb_lois_tenues(); ++i)
      if (c->Loi_tenue(i) != nullptr)
        Lois_umat_de(c->Loi_tenue(i), umat);
}

}  // namespace

void LesLoisDeComp::Lie_lois_umat()
{
  // Emptied first because the method runs at each change of laws and its pointers belong to the
  // preceding set.
  list_loi_umat.clear();
  // an umat law inside a wrapper or a composed law names its law like one of a material
  std::vector<Loi_Umat*> umat;
  for (const std::unique_ptr<LoiAbstraiteGeneral>& l : lois)
    Lois_umat_de(l.get(), umat);
  for (Loi_Umat* u : umat)
  {
    // A law that does not use an internal umat needs no link and goes straight into the list.
    if (u->Utilise_une_umat_interne())
    {
      LoiAbstraiteGeneral* interne = Loi_du_materiau(u->NomDeLaLoi());
      const Loi_Umat* autre = dynamic_cast<const Loi_Umat*>(interne);
      // Four cases are refused: no material of that name, the umat law naming itself, a law that
      // is not mechanical, and an umat law that uses an internal one in its turn. The last case
      // stops two materials whose umat laws name each other. An umat law that does not use an
      // internal one may be named.
      if (interne == nullptr || interne == u || dynamic_cast<Loi_comp_abstraite*>(interne) == nullptr ||
          (autre != nullptr && autre->Utilise_une_umat_interne()))
      {
        std::cout << "\n erreur: la loi via umat interne doit utiliser la loi mecanique d'un autre materiau, "
                  << "or aucun materiau mecanique ne s'appelle " << u->NomDeLaLoi()
                  << "\n LesLoisDeComp::Lie_lois_umat()" << std::endl;
        Sortie(1);
      }
      // the law named is handed the strain of the umat law's measure
      u->Verifie_mesure_de(*dynamic_cast<Loi_comp_abstraite*>(interne), u->NomDeLaLoi());
      // The link is a plain pointer to a law owned by lois, so it holds until the next
      // Change_lois, which links the new laws again.
      u->DefLoiExt(interne);
    }
    list_loi_umat.push_back(u);
  }
}

void LesLoisDeComp::MiseAJour_umat_nbincr(const int& increment)
{
  // The list was filled by descending into the laws held by others, so umat laws nested in a
  // wrapper or a composed law receive the number as well.
  for (Loi_Umat* u : list_loi_umat)
    u->Mise_a_jour_num_increment(increment);
}

void LesLoisDeComp::MiseAJour_umat_nbiter(const int& iteration)
{
  for (Loi_Umat* u : list_loi_umat)
    u->Mise_a_jour_num_iteration(iteration);
}

void LesLoisDeComp::LecturelesLoisDeComp(UtilLecture& entreePrinc, LesReferences& lesRef,
                                         LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  const int niveau = ParaGlob::NiveauImpression();
  if (niveau > 3)
    std::cout << " debut de la lecture des lois de comportement " << std::endl;
  if (niveau > 5)
    std::cout << " lecture des references de materiaux " << std::endl;
  // The order of the three steps matters: LecMateriaux looks in tabRefLoi to tell which materials
  // are used, and Verif_categories needs the references and the laws together.
  LecRef(entreePrinc, lesRef);
  if (niveau > 5)
    std::cout << " lecture des  materiaux " << std::endl;
  LecMateriaux(entreePrinc, lesCourbes1D, lesFonctionsnD);
  Verif_categories(entreePrinc);
  if (niveau > 3)
    std::cout << " fin de la lecture des lois de comportement " << std::endl;
}

void LesLoisDeComp::LecRef(UtilLecture& entreePrinc, LesReferences& lesRef)
{
  // On entry the current line must contain the keyword of the section. Records are then taken
  // until a line that SimotCle recognises, which is left as the current line for LecMateriaux to
  // test.
  if (entreePrinc.ligne_filtree.find("choix_materiaux") == std::string::npos)
  {
    std::cout << "\n erreur, le mot cle choix_materiaux n'existe pas !! \n" << origine_LecRef;
    ErreurLecture(entreePrinc, tampon_LecRef);
  }
  MotCle motCle(tab_Zero_string());
  std::list<RefLoi> lignes;
  entreePrinc.NouvelleDonnee();
  // each pass takes one record
  while (!motCle.SimotCle(entreePrinc.ligne_filtree))
  {
    std::istream& flot = *entreePrinc.flot_donnee;
    RefLoi ligne;
    std::string nom_ref, nom_materiau;
    bool lu = true;
    // The label may be found anywhere in the line but must be its first word, followed by a blank:
    // "nom_mail= m1 E_tout acier" is read, whereas "nom_mail=m1 E_tout acier" is refused because
    // the first word is then "nom_mail=m1".
    if (entreePrinc.ligne_filtree.find("nom_mail=") != std::string::npos)
    {
      std::string mot, nom_mail;
      flot >> mot >> nom_mail;
      lu = !flot.fail() && mot == "nom_mail=" && NomValide(nom_mail);
      if (lu)
        ligne.Change_nom_maillage(nom_mail);
    }
    flot >> nom_ref >> nom_materiau;
    // One test covers the mesh name, a missing word and a badly formed name, so the two reads
    // above may run even when lu is already false.
    if (!lu || flot.fail() || !NomValide(nom_ref) || !NomValide(nom_materiau))
    {
      std::cout << "\n erreur, on attendait [nom_mail= <maillage>] <reference d'elements> <nom de materiau>"
                << " (noms d'au plus " << longueur_nom_maxi << " caracteres imprimables) \n"
                << origine_LecRef;
      ErreurLecture(entreePrinc, tampon_LecRef);
    }
    // Called once the expected words are taken, and before the reference is looked up; the text
    // says what was being read.
    entreePrinc.Fin_enregistrement("la reference " + nom_ref + " et son materiau " + nom_materiau);
    const Reference* ref = lesRef.Cherche_ref(nom_ref, ligne.Nom_maillage());
    if (ref == nullptr || lesRef.Vide_refusee(*ref))
    {
      const std::string lieu = Lieu_de_lecture(entreePrinc.Nom_fichier_courant(), entreePrinc.Numero_ligne_courante());
      // An unknown mesh has its own message, so that the user does not search for a mistake in the
      // reference name. The pointer is tested first because a line without a mesh name gives null.
      if (ligne.Nom_maillage() != nullptr && !lesRef.Existe_maillage(*ligne.Nom_maillage()))
        std::cout << "\n erreur, le maillage " << *ligne.Nom_maillage() << " de la ref de materiau = " << nom_ref
                  << " n'existe pas" << lieu << " \n";
      else
        std::cout << "\n erreur, la ref de materiau = " << nom_ref
                  << (ref == nullptr ? " , ne correspond a aucun element de la liste de reference lue"
                                     : " , est vide (aucun numero ne lui est attache)")
                  << lieu << " \n";
      std::cout << origine_LecRef;
      ErreurLecture(entreePrinc, tampon_LecRef);
    }
    // a material goes on elements: another kind would be refused only once the meshes are built
    if (ref->Indic() != 2)
    {
      const std::string lieu = Lieu_de_lecture(entreePrinc.Nom_fichier_courant(), entreePrinc.Numero_ligne_courante());
      if (ParaGlob::Francais())
        std::cout << "\n erreur, la ref de materiau = " << nom_ref << " n'est pas une reference d'elements (type "
                  << ref->Indic() << ", une reference d'elements a un nom commencant par E)" << lieu << " \n";
      else
        std::cout << "\n error, the material reference " << nom_ref << " is not a reference of elements (type "
                  << ref->Indic() << ", a reference of elements has a name beginning with E)" << lieu << " \n";
      std::cout << origine_LecRef;
      ErreurLecture(entreePrinc, tampon_LecRef);
    }
    // The local ligne only carried the mesh name to the lookup; the line that is kept is built
    // from the two names, and the mesh name has to be copied to it.
    RefLoi lue(nom_ref, nom_materiau);
    if (ligne.Nom_maillage())
      lue.Change_nom_maillage(*ligne.Nom_maillage());
    // the material is looked up once all are read: the record is named then
    lue.Change_lieu((ParaGlob::Francais() ? "fichier " : "file ") + entreePrinc.Nom_fichier_courant() +
                    (ParaGlob::Francais() ? " ligne " : " line ") + std::to_string(entreePrinc.Numero_ligne_courante()));
    lignes.push_back(lue);
    // Moves to the next record, whose text the loop condition tests; without it the same line
    // would be taken again.
    entreePrinc.NouvelleDonnee();
  }
  if (lignes.empty())
  {
    std::cout << "\n erreur, aucune reference de loi de comportement n est defini !! \n" << origine_LecRef;
    ErreurLecture(entreePrinc, tampon_LecRef);
  }
  // The table is replaced only here, once the whole section has been accepted, so a read error
  // leaves the preceding references in place.
  tabRefLoi.Init_from_list(lignes);
}

void LesLoisDeComp::LecMateriaux(UtilLecture& entreePrinc, LesCourbes1D& lesCourbes1D,
                                 LesFonctions_nD& lesFonctionsnD)
{
  // Laws and names are gathered locally and in step. If a record is refused, the laws already read
  // are destroyed with the vector and the tables of the object keep their preceding laws.
  std::vector<std::unique_ptr<LoiAbstraiteGeneral>> nouvelles;
  std::vector<std::string> noms;
  try
  {
    if (entreePrinc.ligne_filtree.find("materiaux") == std::string::npos)
    {
      std::cout << "\n erreur, le mot cle materiaux n'existe pas !! \n" << origine_LecMateriaux;
      ErreurLecture(entreePrinc, tampon_LecMateriaux);
    }
    MotCle motCle(tab_Zero_string());
    entreePrinc.NouvelleDonnee();
    // each pass takes at least the material's record (the law reads its own block)
    while (!motCle.SimotCle(entreePrinc.ligne_filtree))
    {
      std::istream& flot = *entreePrinc.flot_donnee;
      std::string nom, mot_cle;
      flot >> nom >> mot_cle;
      if (flot.fail() || !NomValide(nom))
      {
        std::cout << "\n erreur, on attendait <nom de materiau> <mot cle de la loi> (nom d'au plus "
                  << longueur_nom_maxi << " caracteres imprimables) \n"
                  << origine_LecMateriaux;
        ErreurLecture(entreePrinc, tampon_LecMateriaux);
      }
      entreePrinc.Fin_enregistrement("le materiau " + nom + " et sa loi " + mot_cle);
      // Serves only the warning further down: a material that no reference names is still read and
      // kept. It relies on LecRef having filled tabRefLoi.
      bool utilise = false;
      for (int i = 1; i <= tabRefLoi.Taille() && !utilise; ++i)
        utilise = tabRefLoi(i).Nom_materiau() == nom;
      // Tested before the law is built, so that an unknown keyword is reported with the name of
      // the material.
      if (!Existe_nom_comp(mot_cle))
      {
        if (ParaGlob::Francais())
          std::cout << "\n erreur en lecture du materiau " << nom << " : \"" << mot_cle
                    << "\" n'est pas le mot cle d'une loi de comportement connue ";
        else
          std::cout << "\n error in reading the material " << nom << ": \"" << mot_cle
                    << "\" is not the keyword of a known constitutive law ";
        ErreurLecture(entreePrinc, tampon_LecMateriaux);
      }
      std::unique_ptr<LoiAbstraiteGeneral> loi(Def_loi(mot_cle));
      // Material names must be unique, since Loi_du_materiau returns the first match and a second
      // law of that name could never be reached. The test comes after the law is built because the
      // message gives its category.
      if (std::find(noms.begin(), noms.end(), nom) != noms.end())
      {
        std::cout << "\n erreur , une meme reference est utilisee deux fois"
                  << "  nom de la ref = " << nom << " pour une meme categorie de loi: "
                  << Nom_categorie_loi_comp(loi->Id_categorie()) << origine_LecMateriaux_ref;
        ErreurLecture(entreePrinc, tampon_LecMateriaux);
      }
      // Goes on to the first record of the law's own data. The law must in turn leave the reader
      // on the record that follows its data, because the loop tests that line next without moving
      // on.
      entreePrinc.NouvelleDonnee();
      loi->LectureDonneesParticulieres(&entreePrinc, lesCourbes1D, lesFonctionsnD);
      // the laws it holds receive its measure, and none may name another
      if (auto* c = dynamic_cast<Loi_comp_abstraite*>(loi.get()))
      {
        c->Verifie_mesures_tenues(entreePrinc);
        c->Impose_mesure(c->Type_de_deformation());
      }
      if (!utilise && ParaGlob::NiveauImpression() >= 2)
      {
        std::cout << "\n Warning, le nom de  materiau = " << nom << " ,  ne correspond pas a une"
                  << " reference de la liste des ref de materiau!! ";
        if (ParaGlob::NiveauImpression() > 4)
        {
          std::cout << origine_LecMateriaux_ref;
          entreePrinc.MessageBuffer(tampon_LecMateriaux);
        }
      }
      // Both are added at the very end of the pass, which keeps noms[i] and nouvelles[i] about the
      // same material.
      noms.push_back(nom);
      nouvelles.push_back(std::move(loi));
    }
    if (noms.empty())
    {
      std::cout << "\n erreur, aucune  loi de comportement n est defini !! \n" << origine_LecMateriaux;
      ErreurLecture(entreePrinc, tampon_LecMateriaux);
    }
  }
  catch (...)
  {
    // an error exit of the law's reading becomes a read error of the section
    RelanceSiSortie(false);
    // The errors thrown by ErreurLecture inside the try block arrive here as well, so their own
    // message is followed by this general one before the read error leaves again.
    std::cout << "\n **** erreur dans la lecture des materiaux ****" << std::endl;
    ErreurLecture(entreePrinc, tampon_LecMateriaux);
  }
  // Placed after the try block, so a failure while the umat laws are linked is not reported as a
  // read error of the materials.
  Change_lois(nouvelles, noms);
}

// Compares each pair of lines once, j starting after i. Reading stops when two lines give the same
// reference, on the same mesh, two materials whose laws MemeCategorie puts together. For instance
// E_tout may receive a mechanical and a thermal material, but not two mechanical ones. The same
// line given twice is let through, as its material is the same.
void LesLoisDeComp::Verif_categories(UtilLecture& entreePrinc) const
{
  const int n = tabRefLoi.Taille();
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
    {
      const RefLoi& a = tabRefLoi(i);
      const RefLoi& b = tabRefLoi(j);
      if (a.Nom_ref() != b.Nom_ref() || a.Nom_materiau() == b.Nom_materiau())
        continue;
      const std::string* ma = a.Nom_maillage();
      const std::string* mb = b.Nom_maillage();
      // Lines are compared when both have no mesh name or both have the same one. Once the first
      // test has passed, ma and mb are both null or both set, so *mb can be read whenever ma is
      // not null.
      if ((ma == nullptr) != (mb == nullptr) || (ma != nullptr && *ma != *mb))
        continue;
      const LoiAbstraiteGeneral* la = Loi_du_materiau(a.Nom_materiau());
      const LoiAbstraiteGeneral* lb = Loi_du_materiau(b.Nom_materiau());
      // a material without a law is refused when the elements are given their laws
      if (la == nullptr || lb == nullptr || !MemeCategorie(la->Id_categorie(), lb->Id_categorie()))
        continue;
      std::cout << "\n erreur , un meme nom de reference est utilisee pour"
                << " deux lois de materiaux de categories differentes \n";
      if (ma != nullptr)
        std::cout << "nom du maillage " << *ma;
      std::cout << "  nom de la ref = " << a.Nom_ref() << ", nom des deux lois de materiaux =" << a.Nom_materiau()
                << ", " << b.Nom_materiau() << origine_LecRef;
      ErreurLecture(entreePrinc, "**** lecture des  lois de comportement ***** ");
    }
}

LoiAbstraiteGeneral* LesLoisDeComp::Loi_du_materiau(const std::string& nom) const
{
  // Compares whole names, with case, and returns null without a message, leaving the caller to
  // decide. The pointer stays owned by the registry and is good until the next Change_lois.
  for (int i = 1; i <= tabLoi.Taille(); ++i)
    if (tabLoi(i).Nom_materiau() == nom)
      return tabLoi(i).PtLoi();
  return nullptr;
}

LoiAbstraiteGeneral* LesLoisDeComp::PtLoi_abstraite(const std::string& nom) const
{
  if (LoiAbstraiteGeneral* loi = Loi_du_materiau(nom))
    return loi;
  // A name that is not a material is tried as an element reference: with the line "E_tout acier",
  // asking for E_tout gives the law of acier and a warning. The first line whose material has a
  // law is taken, whatever its mesh.
  for (int i = 1; i <= tabRefLoi.Taille(); ++i)
    if (tabRefLoi(i).Nom_ref() == nom)
      if (LoiAbstraiteGeneral* loi = Loi_du_materiau(tabRefLoi(i).Nom_materiau()))
      {
        std::cout << "\n *** Warning : la syntaxe de l'entree de la loi n'est pas correct (cf. documentation)"
                  << " \n a priori, la loi voulue (et celle qui sera retenue) est $$ " << tabRefLoi(i).Nom_materiau()
                  << " $$ au lieu du nom: " << nom << " !! ";
        return loi;
      }
  // Finding nothing does not stop the program: the caller receives null and must test it, and at
  // print level 0 or below no message is shown.
  if (ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n *** Warning : on n'a pas trouve de loi de comportement du nom: " << nom
              << " peut-etre pb par la suite !! ";
    if (ParaGlob::NiveauImpression() > 5)
      std::cout << "\n LesLoisDeComp::PtLoi_abstraite( ... ";
  }
  return nullptr;
}

void LesLoisDeComp::Loi_simplifie(bool etat)
{
  // The pointer is used untested because each entry set by Change_lois comes with a law that the
  // reading has already called.
  for (int i = 1; i <= tabLoi.Taille(); ++i)
    tabLoi(i).PtLoi()->Modif_comp_tangent_simplifie(etat);
}

bool LesLoisDeComp::Test_loi_simplife() const
{
  // One law that answers false is enough to give false; an empty table gives true.
  for (int i = 1; i <= tabLoi.Taille(); ++i)
    if (!tabLoi(i).PtLoi()->Test_loi_simplife())
      return false;
  return true;
}

// ------------------------------------------------------------------------ restart

void LesLoisDeComp::Ecriture_base_info(std::ostream& sort, int cas) const
{
  // Case 1 writes all that is needed to build the tables again: references, names, keywords and
  // the data of each law. Case 2 writes only the running numbers of the laws. Lecture_base_info
  // demands the same labels in the same order, so a change here needs the matching change there.
  if (cas == 1)
  {
    sort << "\n ****lesLoisDeComp_: "
         << "\n 1)--nombre_de_ref_de_loi " << tabRefLoi.Taille();
    for (int i = 1; i <= tabRefLoi.Taille(); ++i)
    {
      const RefLoi& r = tabRefLoi(i);
      sort << "\n ref: " << i << " ";
      // the mesh name, when the line has one, goes first as in the command file
      sort << "\n ";
      if (r.Nom_maillage())
        sort << "nom_mail= " << *r.Nom_maillage() << " ";
      sort << "nom_de_la_reference " << r.Nom_ref() << " nom_de_loi " << r.Nom_materiau();
    }
    sort << "\n 2)--nombre_de_loi " << tabLoi.Taille();
    for (int i = 1; i <= tabLoi.Taille(); ++i)
    {
      LoiAbstraiteGeneral* loi = tabLoi(i).PtLoi();
      // The keyword goes before the law's data because the reading needs it to build the right
      // kind of law, which then reads the rest itself.
      sort << "\n loi_numero: " << i << " "
           << "\n nom_de_la_reference_de_la_loi " << tabLoi(i).Nom_materiau() << " " << loi->Nom_comport() << " ";
      loi->Ecriture_base_info_loi(sort, 1);
    }
    sort << "\n";
  }
  else if (cas == 2)
  {
    sort << "\n ****lesLoisDeComp_: ";
    for (int i = 1; i <= tabLoi.Taille(); ++i)
      sort << "\n loi_numero: " << i << " ";
    sort << "\n";
  }
  else
    KV_ARRET("\nErreur : valeur incorrecte du type de sauvegarde !\n"
             << "LesLoisDeComp::Ecriture_base_info(ostream& sort,int cas)"
             << " cas= " << cas);
}

void LesLoisDeComp::Lecture_base_info(std::istream& ent, int cas, LesReferences& lesRef,
                                      LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de sauvegarde !\n"
                                     << "LesLoisDeComp::Lecture_base_info(istream& ent,const int cas)"
                                     << " cas= " << cas);
  std::string mot;
  ent >> mot;
  // This word announces a heading to skip: the first getline ends the line it stands on, the next
  // two drop two full lines, and the usual label is then read.
  if (mot == "buf0_LesLoisDeComp")
  {
    std::string ligne;
    for (int k = 0; k < 3; ++k)
      std::getline(ent, ligne);
    ent >> mot;
  }
  KV_VERIF(!ent.fail() && mot == "****lesLoisDeComp_:",
           "\n erreur en lecture des lois de comportement: on attendait ****lesLoisDeComp_: et on a lu: "
               << mot << origine_Lecture_base_info);
  if (cas == 2)
  {
    // Changes nothing and only checks the record against the laws already in memory: with two laws
    // it expects the numbers 1 and 2 in that order. A case 1 record must therefore have been read,
    // or the laws defined, beforehand.
    for (int i = 1; i <= tabLoi.Taille(); ++i)
    {
      Etiquette(ent, "loi_numero:");
      Entier(ent, i, i, "numero de loi");
    }
    return;
  }

  Etiquette(ent, "1)--nombre_de_ref_de_loi");
  // A count of 0 is accepted, and the loop below then reads nothing.
  const int nb_ref = Entier(ent, 0, nombre_maxi_reprise, "nombre de references de loi");
  std::list<RefLoi> lignes;
  for (int i = 1; i <= nb_ref; ++i)
  {
    Etiquette(ent, "ref:");
    Entier(ent, i, i, "numero de reference de loi");
    // Read without a check, as two words are possible here: the optional mesh label, or the label
    // of the reference. In the first case the mesh name is taken and mot is read again, so that
    // the test below applies to both.
    ent >> mot;
    std::string nom_mail;
    // records written before the mesh names were kept have none
    if (mot == "nom_mail=")
    {
      nom_mail = Nom(ent);
      ent >> mot;
    }
    KV_VERIF(!ent.fail() && mot == "nom_de_la_reference",
             "\n erreur en lecture des lois de comportement: on attendait nom_de_la_reference et on a lu: "
                 << mot << origine_Lecture_base_info);
    const std::string nom_ref = Nom(ent);
    Etiquette(ent, "nom_de_loi");
    RefLoi ligne(nom_ref, Nom(ent));
    if (!nom_mail.empty())
      ligne.Change_nom_maillage(nom_mail);
    lignes.push_back(ligne);
  }
  Etiquette(ent, "2)--nombre_de_loi");
  const int nb_loi = Entier(ent, 0, nombre_maxi_reprise, "nombre de lois");
  // As in LecMateriaux the laws are built aside, and the object's tables change only when the last
  // one has been read.
  std::vector<std::unique_ptr<LoiAbstraiteGeneral>> nouvelles;
  std::vector<std::string> noms;
  for (int i = 1; i <= nb_loi; ++i)
  {
    Etiquette(ent, "loi_numero:");
    Entier(ent, i, i, "numero de loi");
    std::cout << "== lecture des lois de comportement \n";
    Etiquette(ent, "nom_de_la_reference_de_la_loi");
    const std::string nom = Nom(ent);
    // Same rule as for the command file: a material has one law, found by its name.
    KV_VERIF(std::find(noms.begin(), noms.end(), nom) == noms.end(),
             "\n erreur en lecture des lois de comportement: le materiau " << nom << " est defini deux fois "
                                                                           << origine_Lecture_base_info);
    const std::string mot_cle = Nom(ent);
    std::unique_ptr<LoiAbstraiteGeneral> loi(Def_loi(mot_cle));
    loi->Lecture_base_info_loi(ent, 1, lesRef, lesCourbes1D, lesFonctionsnD);
    // The law reads its part from the same stream, so a failure inside it is caught here with the
    // name of the material, before the next label is tried.
    KV_VERIF(!ent.fail(), "\n erreur en lecture de la loi du materiau " << nom << origine_Lecture_base_info);
    noms.push_back(nom);
    nouvelles.push_back(std::move(loi));
  }
  tabRefLoi.Init_from_list(lignes);
  // The links of the umat laws are not taken from the record by this method: Change_lois sets them
  // again from the names the laws carry.
  Change_lois(nouvelles, noms);
}

// ------------------------------------------------------------------------ printing

void LesLoisDeComp::Affiche() const
{
  std::cout << "\n *** loi de comportement ******** \n"
            << tabRefLoi.Taille() << " references de loi de comp lu \n"
            << " reference elements :      nom du materiau : \n";
  for (int i = 1; i <= tabRefLoi.Taille(); ++i)
    std::cout << tabRefLoi(i).Nom_ref() << "  " << tabRefLoi(i).Nom_materiau() << "\n";
  std::cout << tabLoi.Taille() << " loi(s) de comp lu \n";
  for (int i = 1; i <= tabLoi.Taille(); ++i)
  {
    std::cout << " nom de la loi = " << tabLoi(i).Nom_materiau();
    tabLoi(i).PtLoi()->Affiche();
    std::cout << "\n";
  }
}

void LesLoisDeComp::Sortie_temps_cpu(UtilLecture& entreePrinc) const
{
  // The file is opened before its stream is asked for, since the pointer is dereferenced at once.
  entreePrinc.Ouverture_fichier_temps_cpu();
  std::ostream& sort = *entreePrinc.Sort_temps_cpu();
  // the mechanical and the thermal laws keep a counter; a friction law counts 0
  auto compteur = [](const LoiAbstraiteGeneral* loi) -> const Temps_CPU_KVpp* {
    if (const auto* meca = dynamic_cast<const Loi_comp_abstraite*>(loi))
      return &meca->Temp_CPU_loi();
    if (const auto* thermo = dynamic_cast<const CompThermoPhysiqueAbstraite*>(loi))
      return &thermo->Temp_CPU_loi();
    return nullptr;
  };
  // A law without a counter gives 0, so it still has its line in the table and adds nothing to the
  // total.
  auto temps = [&compteur](const LoiAbstraiteGeneral* loi) -> long {
    const Temps_CPU_KVpp* c = compteur(loi);
    return c ? c->Temps_CPU_User() : 0L;
  };
  auto temps_milli = [&compteur](const LoiAbstraiteGeneral* loi) -> long {
    const Temps_CPU_KVpp* c = compteur(loi);
    return c ? c->Temps_CPU_User_milli() : 0L;
  };
  double total = 0.;
  for (int i = 1; i <= tabLoi.Taille(); ++i)
    total += static_cast<double>(temps(tabLoi(i).PtLoi()));
  // When no time has been counted the total would be 0 and the percentages 0/0; raised to a tiny
  // positive number, it makes them print as 0.00.
  total = std::max(total, ConstMath::trespetit);
  // The stream outlives this method, so the fixed notation and the two decimals set below are
  // undone at the end.
  const std::ios_base::fmtflags drapeaux = sort.flags();
  const std::streamsize precision = sort.precision();
  sort << std::fixed << std::setprecision(2);
  sort << "\n \n ---------------  partie specifique aux lois de comportement ---------"
       << "\n ---> tps_total_loi "
       << "(" << std::setw(6) << total / 1000. << " )   ";
  for (int i = 1; i <= tabLoi.Taille(); ++i)
  {
    const LoiAbstraiteGeneral* loi = tabLoi(i).PtLoi();
    // Share of the law in the total: with counters of 1500 and 500 the total is 2000, printed as
    // 2.00 above, and the shares are 75.00 and 25.00. The width is given again for each number
    // because setw applies to the next item only.
    sort << "\n tps_loi: " << loi->Nom_comport() << " "
         << "(" << std::setw(6) << 100. * static_cast<double>(temps(loi)) / total << " % )   " << temps_milli(loi);
  }
  sort << "\n";
  sort.flags(drapeaux);
  sort.precision(precision);
}

// ------------------------------------------------------------------------ builder

namespace {

// The number typed, -1 when the answer is not a whole number.
int Numero(const std::string& rep)
{
  // A further word after the number refuses the answer: "12" gives 12, while "12a", "12 3", "1.5"
  // and an empty answer give -1. Neither menu offers -1, so it leads to their error message.
  std::istringstream flot(rep);
  int n = -1;
  flot >> n;
  std::string reste;
  if (flot.fail() || (flot >> reste))
    return -1;
  return n;
}

// A name typed at the console, refused (empty) when it is not a valid name.
std::string NomLu(const char* question)
{
  std::cout << question;
  const std::string nom = lect_chaine();
  return NomValide(nom) ? nom : std::string();
}

}  // namespace

void LesLoisDeComp::Info_commande_lesLoisDeComp(UtilLecture& entreePrinc, LesReferences&)
{
  // Without a command file to write to, no question is asked.
  std::ostream* sort = entreePrinc.Commande_pointInfo();
  if (sort == nullptr)
    return;
  std::cout << "\n cas d'un seul maillage (par defaut) : rep o "
            << "\n cas de plusieurs maillages          : rep n ";
  // Only the answer n asks for a mesh name on each line; any other answer counts as a single mesh.
  const bool plusieurs_maillages = lect_return_defaut(false, "o") == "n";

  std::vector<RefLoi> lignes;
  // Leaves on f or 0, f being also the default answer. A refused name goes back to the menu and
  // drops the whole line being typed, including a mesh name already accepted.
  for (;;)
  {
    std::cout << "\n -- definition des ref d'elements associes a des noms de lois -- "
              << "\n (0 ou f)  (fin)               "
              << "\n (1)  def d'une ref d'elements associe a un nom de loi "
              << "\n (2 ou ? ) exemple - informations  ! "
              << "\n (3) grandeurs types disponibles pour les fct nD utilisees dans les lois "
              << "\n  ";
    const std::string rep = lect_return_defaut(false, "f");
    if (rep == "f" || rep == "0")
      break;
    // The question mark is turned into 2 here because Numero would refuse it.
    const int num = (rep == "?") ? 2 : Numero(rep);
    if (num == 1)
    {
      std::string nom_mail;
      if (plusieurs_maillages)
      {
        nom_mail = NomLu("\n nom du maillage ? ");
        if (nom_mail.empty())
          continue;
      }
      const std::string nom_ref = NomLu("\n nom de la reference d'elements ? ");
      // The initial E is demanded at once, since LecRef accepts only references of elements when
      // the file is read.
      if (nom_ref.empty() || nom_ref[0] != 'E')
      {
        std::cout << "\n Erreur on attendait un identificateur avec une premiere lettre = E !!, ";
        continue;
      }
      const std::string nom_materiau = NomLu("\n nom du materiau ? ");
      if (nom_materiau.empty())
        continue;
      RefLoi ligne(nom_ref, nom_materiau);
      if (!nom_mail.empty())
        ligne.Change_nom_maillage(nom_mail);
      lignes.push_back(ligne);
    }
    else if (num == 2)
      std::cout << "\n la definition des lois de comportement s'effectue en deux etapes: "
                << "\n 1) on associe a une reference d'elements un nom de materiau (section choix_materiaux) "
                << "\n 2) on associe a chaque nom de materiau une loi de comportement et ses donnees "
                << "(section materiaux) "
                << "\n un element ne peut avoir qu'une seule loi d'un type donne (mecanique, thermique, "
                << "frottement) et tout element doit avoir une loi de comportement ";
    else if (num == 3)
    {
      Loi_comp_abstraite::Affichage_grandeurs_Valeur_multi_interpoler_ou_calculer();
      Loi_comp_abstraite::Affichage_grandeurs_Valeurs_Tensorielles_interpoler_ou_calculer();
      Loi_comp_abstraite::Affichage_grandeurs_Valeurs_quelconque_interpoler_ou_calculer();
    }
    else
      std::cout << "\n Erreur on attendait un entier entre 0 et 3 !!, ";
  }
  // by material name, each line once
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const RefLoi& a, const RefLoi& b) { return a.Nom_materiau() < b.Nom_materiau(); });
  // The first of several equal lines is kept, so the sorted order remains. Typing (E1, b), (E2,
  // a), (E1, b) gives (E2, a), (E1, b). The stable sort keeps the order of typing among the lines
  // of one material.
  std::vector<RefLoi> uniques;
  for (const RefLoi& l : lignes)
    if (std::find(uniques.begin(), uniques.end(), l) == uniques.end())
      uniques.push_back(l);

  *sort << "\n#-------------------------------------------------------------------"
        << "\n#| association des references d'elements et des noms de materiaux |"
        << "\n#-------------------------------------------------------------------"
        << "\n\n        choix_materiaux #----------\n";
  for (const RefLoi& l : uniques)
  {
    *sort << "\n";
    if (l.Nom_maillage())
      *sort << "nom_mail= " << *l.Nom_maillage() << " ";
    *sort << l.Nom_ref() << " " << l.Nom_materiau() << " ";
  }
  // The object's own references become those just written; tabLoi is not touched by the dialogue.
  tabRefLoi.Init_from_list(std::list<RefLoi>(uniques.begin(), uniques.end()));

  // the laws offered: those of the problem's dimension or below, and those of any dimension
  const int dim = ParaGlob::Dimension();
  // Borrowed pointers to the entries of List_de_loi, not to be deleted. In dimension 2, laws of
  // dimension 1 and 2 and those marked 4 are candidates, and Loi_disponible then has the last
  // word.
  std::vector<LoiAbstraiteGeneral*> offertes;
  for (const auto& l : List_de_loi())
    if ((l->Dimension_loi() <= dim || l->Dimension_loi() == 4) && Loi_disponible(l->Id_comport(), dim))
      offertes.push_back(l.get());
  const int nb = static_cast<int>(offertes.size());

  *sort << "\n\n        materiaux #----------\n";
  // Each material is asked about once, even when several references use it: "E1 acier" and "E2
  // acier" give a single question.
  std::vector<std::string> materiaux;
  for (const RefLoi& l : uniques)
    if (std::find(materiaux.begin(), materiaux.end(), l.Nom_materiau()) == materiaux.end())
      materiaux.push_back(l.Nom_materiau());
  for (const std::string& materiau : materiaux)
  {
    // The question is repeated until a listed number or 0 is given. With 0, also the default,
    // nothing is written for this material and the next one is asked about.
    for (;;)
    {
      std::cout << "\n loi de comportement du materiau " << materiau << " ? \n (0) (fin) ";
      for (int k = 0; k < nb; ++k)
      {
        // Two laws per row: a new line starts at k = 0, 2, 4 and so on. The left alignment lasts
        // until changed, hence the return to the right after each name.
        if (k % 2 == 0)
          std::cout << "\n";
        std::cout << " (" << k + 1 << ") " << std::setw(29) << std::left << offertes[k]->Nom_comport()
                  << std::right;
      }
      std::cout << "\n  ";
      const std::string rep = lect_return_defaut(false, "0");
      // Looked at before the conversion, which would make it -1 and merely repeat the question.
      if (rep == "fin_prog")
        Sortie(1);
      const int num = Numero(rep);
      if (num == 0)
        break;
      if (num < 1 || num > nb)
      {
        std::cout << "\n Erreur on attendait un entier entre 0 et " << nb << " !!, ";
        continue;
      }
      // The menu counts from 1 and the vector from 0: the answer 3 takes offertes[2]. The range
      // test above keeps the index inside the vector.
      LoiAbstraiteGeneral* loi = offertes[num - 1];
      *sort << "\n#-------------------------------------------------------------------"
            << "\n#| materiau " << materiau << " : loi " << loi->Nom_comport()
            << "\n#-------------------------------------------------------------------"
            << "\n  " << materiau << "         " << loi->Nom_comport();
      // The material and the keyword are already written, so the law's data come after them, in
      // the order LecMateriaux reads.
      loi->Info_commande_LoisDeComp(entreePrinc);
      break;
    }
  }
  *sort << "\n#--------------------------------------- fin def des lois de comportement ------------------------"
        << std::endl;
}
