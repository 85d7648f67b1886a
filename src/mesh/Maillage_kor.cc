// The .kor format: reading a mesh from the command-file reader, writing it back.

#include <cctype>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "containers/Contient.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "frame/Verif_ecriture.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

namespace {

// A read error: the message, the reader's report, then the reader's exception.
[[noreturn]] void ErreurLecture(UtilLecture* entree, const std::string& message, const std::string& rapport)
{
  // std::endl flushes the message before the exception leaves, so it is visible even if the
  // program then stops.
  std::cout << message << std::endl;
  entree->MessageBuffer(rapport);
  // The code -1 must stay different from 1, the code that EnregistrementKor takes for an end of
  // file.
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Reads a count first on the current record, then at most its word nom; a count that is not
// a number or is negative, or another word, is a read error. The tables are sized only once the records it announces have been read.
int LitNombreKor(UtilLecture* entree, const char* quoi, const char* nom, const char* rapport)
{
  // A long long lets a count too large for an int be read and then refused: 3000000000 is
  // extracted as it stands and fails the test against 0x7fffffff, the largest 32-bit int.
  long long n = -1;
  std::istream& flot = *(entree->flot_donnee);
  flot >> n;
  // the whole first word is the count: "8.5" or "1e3" is not read as 8 or 1
  const bool lu = !flot.fail();
  // eof() is tested before peek(), for a count that ends the record has nothing after it to look
  // at. For "8.5" the extraction stops at 8 and peek() gives '.', so the record is refused. lu is
  // needed too, as a failed extraction can leave 0 in n, which would pass for a valid count.
  const bool entier = lu && (flot.eof() || std::isspace(flot.peek()));
  if (!entier || n < 0 || n > 0x7fffffff)
    ErreurLecture(entree, std::string("\n *** erreur dans la lecture du nombre ") + quoi +
                              " : un entier positif ou nul est attendu, l'enregistrement lu est : " +
                              entree->ligne_filtree + "\n LectureMaillage(...  ",
                  rapport);
  // the count's word (NOEUDS, ELEMENTS) may follow, and nothing else
  std::string mot;
  // On a record holding the count alone this extraction fails and mot stays empty, which is
  // accepted. "9 noeuds" is accepted as well, the case being ignored, but "9 12" is refused with
  // 12 as the extra word.
  flot >> mot;
  if (Minuscules(mot) == Minuscules(nom))
  {
    // An extraction that finds the end of the record leaves the string as it was, so without this
    // clear the accepted word would remain in mot and be reported as one too many.
    mot.clear();
    flot >> mot;
  }
  if (!mot.empty())
    ErreurLecture(entree, std::string("\n *** erreur dans la lecture du nombre ") + quoi + " : le mot \"" + mot +
                              "\" est en trop apres " + std::to_string(n) + " " + nom + ", fichier " +
                              entree->Nom_fichier_courant() + " ligne " +
                              std::to_string(entree->Numero_ligne_courante()) + "\n LectureMaillage(...  ",
                  rapport);
  // The range was tested above, so the conversion loses nothing.
  return static_cast<int>(n);
}

// Where a mesh file is read: its name and depth among the open files, so that a count
// larger than what it holds is told apart from the records that follow it.
struct FichierKor
{
  std::string nom;
  // The number of files open when the count was read. A smaller number later means that this file
  // has ended and that the reader has gone back to the one that includes it.
  int profondeur;
  int derniere_ligne;  // line of the last record read from it
};

// The next record of a count of `quoi` (nodes or elements) declared in the mesh file f; a
// file that ends before is a read error naming the file, its last line, the count declared
// and the count read.
void EnregistrementKor(UtilLecture* entree, FichierKor& f, const std::string& maillage, const char* quoi,
                       int declares, int lus)
{
  bool fin = false;
  try
  {
    entree->NouvelleDonnee();
  }
  catch (UtilLecture::ErrNouvelleDonnee& e)
  {
    // Code 1 is taken as the end of the input and reported below with the counts; another code is
    // a different error and goes on unchanged.
    if (e.code != 1)
      throw;
    fin = true;
  }
  // The end shows in three ways: the exception above, the end of the main file, or a depth below
  // that of the count. The last catches an included mesh file that stops short while the including
  // file still has records, which would otherwise be read as nodes or elements. With 10 declared
  // and 8 present, the ninth call stops with lus = 8.
  if (fin || entree->Fin_fichier_principal() || entree->Nb_fichiers_ouverts() < f.profondeur)
  {
    std::cout << "\n *** erreur en lecture du maillage " << maillage << " : le fichier " << f.nom
              << " se termine (derniere ligne lue : " << f.derniere_ligne << ") alors que " << declares << " "
              << quoi << " sont declares et que " << lus << " seulement ont ete lus avant la fin du fichier"
              << "\n LectureMaillage(...  " << std::endl;
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // A mesh file may itself include others. Lines read at a greater depth belong to those files, so
  // their numbers are not stored next to f.nom.
  if (entree->Nb_fichiers_ouverts() == f.profondeur)
    f.derniere_ligne = entree->Numero_ligne_courante();
}

// Whether the record begins with a whole number (a node or element record does; a
// reference, a keyword does not).
// Read at every node and element record: a scan of the text, no stream.
bool Commence_par_entier(const std::string& enreg)
{
  // The cast avoids passing a negative char to std::isspace, which would be undefined.
  const auto blanc = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::size_t k = 0;
  const std::size_t n = enreg.size();
  while (k < n && blanc(enreg[k])) ++k;
  if (k < n && (enreg[k] == '+' || enreg[k] == '-')) ++k;
  const std::size_t debut = k;
  while (k < n && enreg[k] >= '0' && enreg[k] <= '9') ++k;
  // At least one digit is required, then a blank or the end: "12 x" and "-3" are accepted, whereas
  // "12a", "3.5", a lone "-" and "N_1" are not.
  return k > debut && (k == n || blanc(enreg[k]));
}

// The read error of a count of `quoi` (noeuds or elements) that does not match the records:
// fewer records (the one read is not of that kind) or more (the record after the last one
// is still of that kind).
[[noreturn]] void ErreurNombreKor(UtilLecture* entree, const std::string& maillage, const char* quoi, int declares,
                                  int lus, bool trop)
{
  // lus is used only in the message for missing records; when trop is true the reading has already
  // reached the number declared. The place given is that of the current record, the one that
  // breaks the count.
  std::ostringstream m;
  if (ParaGlob::Francais())
  {
    m << "\n *** erreur en lecture du maillage " << maillage << " : " << declares << " " << quoi << " sont declares";
    if (trop)
      m << " et l'enregistrement qui suit le dernier commence encore par un numero : le fichier en donne davantage";
    else
      m << " et " << lus << " seulement ont ete lus : l'enregistrement suivant ne commence pas par un numero";
    m << "\n fichier " << entree->Nom_fichier_courant() << " ligne " << entree->Numero_ligne_courante() << " : "
      << entree->ligne_filtree;
  }
  else
  {
    // quoi is a French word that also serves as a key here, so callers must pass exactly "noeuds"
    // for the English text to say nodes; another word gives elements.
    m << "\n *** error in reading the mesh " << maillage << " : " << declares << " "
      << (std::string(quoi) == "noeuds" ? "nodes" : "elements") << " are declared";
    if (trop)
      m << " and the record after the last one still begins with a number: the file gives more";
    else
      m << " and only " << lus << " were read: the next record does not begin with a number";
    m << "\n file " << entree->Nom_fichier_courant() << " line " << entree->Numero_ligne_courante() << " : "
      << entree->ligne_filtree;
  }
  m << "\n LectureMaillage(...  ";
  ErreurLecture(entree, m.str(), std::string("** lecture des ") + quoi + " **");
}

// Message of an axisymmetric element j (of that kind) read in a space other than 3D.
std::string Texte_axisymetrique_hors_3D(int j, const std::string& nom, Enum_geom geom, Enum_interpol interpol)
{
  const std::string sorte = Nom_geom(geom) + " " + Nom_interpol(interpol);
  const std::string dim = std::to_string(ParaGlob::Dimension());
  if (ParaGlob::Francais())
    return "\n **** erreur en lecture de l'element " + std::to_string(j) + " du maillage " + nom +
           " : un element axisymetrique (" + sorte +
           ") demande la dimension 3 (ses noeuds sont donnes dans le plan meridien, x = r, y = z, la troisieme "
           "coordonnee nulle), alors que le calcul est en dimension " + dim +
           " : mettre dimension 3 en tete du fichier de commande";
  return "\n **** error in reading the element " + std::to_string(j) + " of the mesh " + nom +
         " : an axisymmetric element (" + sorte +
         ") needs the dimension 3 (its nodes are given in the meridian plane, x = r, y = z, the third coordinate "
         "zero), whereas the calculation is in dimension " + dim + " : put dimension 3 at the head of the command "
         "file";
}

}  // namespace

// Reads the head of an element record: number, geometry, interpolation, then an optional problem
// type and an optional word starting with '_'. What follows is left in the stream for
// LectureDonneesParticulieres, so nothing beyond the head may be consumed here.
void Maillage::Lecture_info_1element(UtilLecture* entreePrinc, int j, int nbe, int& num, Enum_geom& geom,
                                     Enum_interpol& interpol, EnumElemTypeProblem& typePb, std::string& info) const
{
  std::istream& flot = *entreePrinc->flot_donnee;
  const bool fr = ParaGlob::Francais();
  // a word of the head that names nothing known stops here, with the record and its place
  auto refuse = [&](const std::string& raison) {
    // Both branches end in ErreurLecture, which does not return. The code after a call to refuse
    // can therefore rely on the word having been recognised.
    if (fr)
      ErreurLecture(entreePrinc,
                    "\n *** erreur en lecture de l'element " + std::to_string(j) + " du maillage " + nomDuMaillage +
                        " : " + raison + "\n enregistrement de l'element, fichier " + entreePrinc->Nom_fichier_courant() +
                        " ligne " + std::to_string(entreePrinc->Numero_ligne_courante()) + " : " +
                        entreePrinc->ligne_filtree + "\n LectureMaillage(...  ",
                    "** lecture d'un element **");
    ErreurLecture(entreePrinc,
                  "\n *** error in reading the element " + std::to_string(j) + " of the mesh " + nomDuMaillage + " : " +
                      raison + "\n record of the element, file " + entreePrinc->Nom_fichier_courant() + " line " +
                      std::to_string(entreePrinc->Numero_ligne_courante()) + " : " + entreePrinc->ligne_filtree +
                      "\n LectureMaillage(...  ",
                  "** lecture d'un element **");
  };
  auto mot_lu = [](const std::string& mot) { return mot.empty() ? std::string("(rien)") : "\"" + mot + "\""; };
  flot >> num;
  // j - 1 elements are complete at this point, the current one not being counted.
  if (flot.fail())
    refuse(fr ? "l'enregistrement ne commence pas par un numero d'element (" + std::to_string(nbe) +
                    " elements sont declares, " + std::to_string(j - 1) + " ont ete lus)"
              : "the record does not begin with an element number (" + std::to_string(nbe) + " elements are declared, " +
                    std::to_string(j - 1) + " were read)");
  std::string mot;
  flot >> mot;
  // The name is checked before its conversion so that an unknown word is reported with the
  // element, the file and the record.
  if (!ExisteEnum_geom(mot))
    refuse(fr ? "la geometrie " + mot_lu(mot) + " est inconnue" : "the geometry " + mot_lu(mot) + " is unknown");
  geom = Id_nom_geom(mot);
  // If the record stops after the geometry, the extraction leaves mot unchanged; the clear makes
  // the message say that nothing was found instead of quoting the geometry as an unknown
  // interpolation.
  mot.clear();
  flot >> mot;
  if (!ExisteEnum_interpol(mot))
    refuse(fr ? "l'interpolation " + mot_lu(mot) + " est inconnue" : "the interpolation " + mot_lu(mot) + " is unknown");
  interpol = Id_nom_interpol(mot);
  typePb = MECA_SOLIDE_DEFORMABLE;
  info.clear();
  // The next character decides what follows without being taken, since the word is then read
  // whole. A letter announces a problem type, '_' the additional information. With node numbers
  // such as 4 5 6 next, the character is '4': the type keeps its default and info stays empty.
  char c = Picococar(flot);
  if (std::isalpha(static_cast<unsigned char>(c)))
  {
    flot >> mot;
    if (!ExisteEnum_ElemTypeProblem(mot))
      refuse(fr ? "le type de probleme " + mot_lu(mot) + " est inconnu" : "the problem type " + mot_lu(mot) + " is unknown");
    typePb = Id_nom_ElemTypeProblem(mot);
    // Looked at again because the '_' word may come after a problem type; the order type then
    // information is the one Affiche_dans_kor_lis writes.
    c = Picococar(flot);
  }
  if (c == '_')
    flot >> info;
}

void Maillage::Controle_axisymetrie(int j, Enum_geom geom) const
{
  const bool axi = TestEnum_geom_axisymetrique(geom);
  // The first element of mesh 1 decides for the whole calculation, and the later ones, in this
  // mesh or another, must agree with it. Mesh 1 therefore has to be read before the others, and
  // its elements in order. If that first element is not axisymmetric, an axisymmetric element 1 in
  // mesh 2 stops the program.
  if (j == 1 && idmail == 1)
  {
    if (axi) ParaGlob::Change_en_AxiSymetrie();
    return;
  }
  if (axi == ParaGlob::AxiSymetrie())
    return;
  KV_ARRET("**** erreur en definition de l'element "
           << j << " du maillage " << idmail << " nom= " << nomDuMaillage << "\n"
           << (ParaGlob::AxiSymetrie()
                   ? "incoherence : l'espace de travail est axisymetrique (definit par les precedents elements)"
                     " et l'element lu n'est pas axisymetrique !! "
                   : "incoherence : l'espace de travail n'est pas axisymetrique (definit par les precedents elements)"
                     " et l'element lu est axisymetrique !! ")
           << "\n");
}

// On entry the current record must already be loaded: it is either the nom_maillage record or, for
// mesh 1 without a name, the header of the nodes. The sections are then read in a fixed order,
// each one leaving the reader on the record that the next one tests.
void Maillage::LectureMaillage(UtilLecture* entreePrinc, LesReferences& lesRef)
{
  const int niv = ParaGlob::NiveauImpression();
  if (niv > 4) std::cout << " debut de lecture de maillage " << std::endl;
  if (niv > 5) std::cout << " lecture du nom de maillage " << std::endl;

  // ---- name
  if (Contient(entreePrinc->ligne_filtree, "nom_maillage"))
  {
    auto it = listeNomMail->find(nomDuMaillage);
    // The provisional name is removed only if its entry belongs to this mesh, so that the entry of
    // another mesh is not lost.
    if (nomDuMaillage.compare(0, 10, "pas_de_nom") == 0 && it != listeNomMail->end() && it->second == idmail)
      listeNomMail->erase(it);
    std::string mot, nom;
    *(entreePrinc->flot_donnee) >> mot >> nom;
    Verifie_nom(nom, "Maillage::LectureMaillage(...");
    entreePrinc->Fin_enregistrement("nom_maillage " + nom);
    // The test comes before the insertion because operator[] would silently replace the number of
    // the mesh already holding that name.
    KV_VERIF(listeNomMail->count(nom) == 0, "erreur *** plusieurs maillages ont le meme nom : "
                                                << nom << "\n revoir les noms de maillage !! \n");
    nomDuMaillage = nom;
    (*listeNomMail)[nom] = idmail;
    entreePrinc->NouvelleDonnee();
    if (!Contient(entreePrinc->ligne_filtree, "noeuds"))
      ErreurLecture(entreePrinc, " *** erreur dans la lecture des noeuds \n LectureMaillage(...  ",
                    "** lecture de l'entete des noeuds **");
  }
  else
  {
    // Only mesh 1 can do without a name, as there is a single default name to give; a second
    // unnamed mesh would collide with it.
    if (idmail != 1)
      ErreurLecture(entreePrinc,
                    "Erreur dans la lecture du maillage " + std::to_string(idmail) +
                        " ****** \nil n'y a pas de nom de maillage alors que c'est obligatoire !! "
                        "\n LectureMaillage(...  ",
                    "** lecture de l'entete des noeuds **");
    // The entry under the former name goes first, so that this mesh keeps one entry in the shared
    // list.
    listeNomMail->erase(nomDuMaillage);
    nomDuMaillage = "premier_maillage";
    (*listeNomMail)[nomDuMaillage] = idmail;
  }

  // ---- nodes
  if (niv > 5) std::cout << " lecture des noeuds " << std::endl;
  // In both branches the current record is the header of the nodes, and the count is on the
  // following one.
  entreePrinc->NouvelleDonnee();
  if (niv > 7) std::cout << " lecture du nombre de noeud " << std::endl;
  const int nbn = LitNombreKor(entreePrinc, "de noeuds", "NOEUDS", "** lecture du nombre de noeuds **");
  if (niv > 7) std::cout << nbn << std::endl;
  // Taken after the count has been read, so that the name and depth are those of the file that
  // holds it, even if reading that record opened an include.
  FichierKor fichier{entreePrinc->Nom_fichier_courant(), entreePrinc->Nb_fichiers_ouverts(),
                     entreePrinc->Numero_ligne_courante()};
  {
    // The nodes are gathered first, so that a count that the file does not hold sizes
    // nothing: the reading stops at the end of the file.
    std::vector<std::unique_ptr<Noeud>> lus;
    // Memory grows with the records really present: a count of 2000000000 in a file holding ten
    // nodes stops at the eleventh reading. If an exception leaves the loop, the unique_ptr release
    // the nodes already read and tab_noeud has not been resized.
    for (int i = 1; i <= nbn; ++i)
    {
      EnregistrementKor(entreePrinc, fichier, nomDuMaillage, "noeuds", nbn, i - 1);
      if (!Commence_par_entier(entreePrinc->ligne_filtree))
        ErreurNombreKor(entreePrinc, nomDuMaillage, "noeuds", nbn, i - 1, false);
      if (niv == 10) std::cout << "n:" << i << " " << std::flush;
      // The node is numbered by its rank in the file, so the order of the records matters.
      lus.emplace_back(new Noeud(i, dimension, idmail));
      lus.back()->Lecture(entreePrinc);
    }
    // The table is sized before the nodes are assigned, and release() then passes each one to the
    // mesh. This must be finished before the elements are read, because they look for their nodes
    // in tab_noeud.
    Change_nb_noeud(nbn);
    for (auto& n : lus)
      Affectation_noeud(*n.release());
  }

  // ---- node references
  entreePrinc->NouvelleDonnee();
  // Nothing else that may follow the nodes starts with a whole number, so such a record means that
  // the count was too small: with 9 declared and 10 given, the tenth is caught here and not handed
  // to the reading of references.
  if (Commence_par_entier(entreePrinc->ligne_filtree))
    ErreurNombreKor(entreePrinc, nomDuMaillage, "noeuds", nbn, nbn, true);
  if (!Contient(entreePrinc->ligne_filtree, "elements"))
  {
    if (niv > 5) std::cout << " lecture des references de noeuds " << std::endl;
    lesRef.Indic("noeud");
    lesRef.NbMaille(idmail);
    lesRef.Lecture(*entreePrinc);
  }

  // ---- elements
  int nbe = 0;
  // Tested again, not deduced from the test above, because lesRef.Lecture may have moved the
  // reader on to the header of the elements. If the header is still not there, the mesh has no
  // elements and nbe stays 0.
  const bool avec_elements = Contient(entreePrinc->ligne_filtree, "elements");
  if (avec_elements)
  {
    if (niv > 5) std::cout << " lecture des elements du maillage " << std::endl;
    entreePrinc->NouvelleDonnee();
    if (niv > 7) std::cout << " lecture du nombre d'element " << std::endl;
    nbe = LitNombreKor(entreePrinc, "d'elements", "ELEMENTS", "** lecture du nombre d'elements **");
    if (niv > 7) std::cout << nbe << std::endl;
    // The place is taken afresh, since the elements may be in another file than the nodes.
    fichier = FichierKor{entreePrinc->Nom_fichier_courant(), entreePrinc->Nb_fichiers_ouverts(),
                         entreePrinc->Numero_ligne_courante()};
    std::vector<std::unique_ptr<Element>> lus;
    for (int j = 1; j <= nbe; ++j)
    {
      EnregistrementKor(entreePrinc, fichier, nomDuMaillage, "elements", nbe, j - 1);
      if (niv == 10) std::cout << "e:" << j << " " << std::flush;
      // These are set again at each turn, so nothing from one element passes to the next.
      int num = 0;
      Enum_geom geom = RIEN_GEOM;
      Enum_interpol interpol = RIEN_INTERPOL;
      EnumElemTypeProblem typePb = MECA_SOLIDE_DEFORMABLE;
      std::string info;
      Lecture_info_1element(entreePrinc, j, nbe, num, geom, interpol, typePb, info);
      // The number in the file is informative: an element written 17 but read third becomes
      // element 3, and references must use 3. The warning is silent when the print level is 0.
      if (num != j && niv > 0)
        std::cout << "warning : le numero de l'element lue  " << num << " est different du numero "
                  << " d'ordre attribue automatiquement par korvel " << j
                  << "\nseul ce dernier sera utilise pour les resultats ! " << std::endl;
      // the axisymmetric kinds work in the meridian plane of a space of dimension 3
      if (TestEnum_geom_axisymetrique(geom) && ParaGlob::Dimension() != 3)
        ErreurLecture(entreePrinc, Texte_axisymetrique_hors_3D(j, nomDuMaillage, geom, interpol),
                      "** lecture d'un element **");
      // The combination is checked against the dimension before an object is built, which gives
      // this case its own message, apart from that of an element kind that Choix_element does not
      // provide.
      if (!Element::Possible_dans_la_dimension(geom, interpol, typePb, info))
        ErreurLecture(entreePrinc,
                      "Erreur dans le choix d'element ****** \nl'element : " + Nom_geom(geom) + " " +
                          Nom_interpol(interpol) + " n'est pas utilisable en dimension " +
                          std::to_string(ParaGlob::Dimension()) + " ",
                      "** lecture d'un element **");
      Element* el = Element::Choix_element(idmail, j, geom, interpol, typePb, info);
      if (el == nullptr)
        ErreurLecture(entreePrinc,
                      "Erreur dans le choix d'element ****** \nl'element : " + Nom_interpol(interpol) + " " +
                          Nom_geom(geom) + " n'est pas present dans le programme ! ",
                      "** lecture d'un element **");
      // The element enters lus before its own data are read, so that an error in the rest of its
      // record releases it with the others.
      lus.emplace_back(el);
      el->LectureDonneesParticulieres(entreePrinc, &tab_noeud);
      // Checked during the reading and not at the end, so the first element sets the axisymmetric
      // state before the second is compared with it.
      Controle_axisymetrie(j, geom);
    }
    // As for the nodes, the table is sized once the declared elements have all been read, and
    // ownership then passes from lus to the mesh.
    Change_nb_element(nbe);
    for (auto& e : lus)
      Affectation_element(*e.release());
  }
  else if (niv > 5)
    std::cout << " cas de la lecture d'un maillage SANS elements " << std::endl;

  // ---- references after the elements
  if (niv > 5) std::cout << " lecture des references apres les elements " << std::endl;
  // Without elements the current record is already the one after the nodes and their references;
  // reading another here would skip it. With elements, the current record is still that of the
  // last element, or of the count when nbe is 0.
  if (avec_elements)
  {
    entreePrinc->NouvelleDonnee();
    if (Commence_par_entier(entreePrinc->ligne_filtree))
      ErreurNombreKor(entreePrinc, nomDuMaillage, "elements", nbe, nbe, true);
  }
  lesRef.NbMaille(idmail);
  lesRef.Indic("rien_actuellement");
  lesRef.Lecture(*entreePrinc);

  // ---- whole-mesh references
  if (!lesRef.Existe("E_tout", idmail) && nbe > 0)
  {
    // E_tout lists the numbers given at the reading, {1, 2, 3, 4} for nbe = 4. It is added after
    // the file's references have been read, so that one defined there under this name is kept. A
    // mesh without elements gets none.
    Tableau<int> t(nbe);
    for (int i = 1; i <= nbe; ++i) t(i) = i;
    lesRef.Ajout_reference(new ReferenceNE(t, idmail, 2, "E_tout"));
  }
  if (!lesRef.Existe("N_tout", idmail))
  {
    // Unlike E_tout, this reference is created even when the mesh is empty, in which case its list
    // has size 0. The third argument is 1 for nodes here and 2 for elements above.
    Tableau<int> t(nbn);
    for (int i = 1; i <= nbn; ++i) t(i) = i;
    lesRef.Ajout_reference(new ReferenceNE(t, idmail, 1, "N_tout"));
  }
  if (niv > 4) std::cout << " fin lecture de maillage " << std::endl;
}

void Maillage::Affiche_dans_kor_lis(LesReferences& lesRef, Enum_dure temps)
{
  // The name becomes a file name just below, so it is verified before anything is opened; an
  // existing file with that name is overwritten.
  Verifie_nom(nomDuMaillage, "Maillage::Affiche_dans_kor_lis(.... ");
  const std::string nom_fichier = nomDuMaillage + ".kor";
  std::ofstream sort(nom_fichier.c_str(), std::ios::out | std::ios::trunc);
  KV_VERIF(sort.is_open(), "\n erreur en ouverture pour l'ecriture du fichier  " << nom_fichier << "\n"
                                                                                 << " Maillage::Affiche_dans_kor_lis(.... "
                                                                                 << std::endl);
  sort << "\n ###########################################################################"
       << "\n # ecriture automatique d'un maillage au format .kor, par Korvel++         #"
       << "\n ###########################################################################"
       << "\n # version: " << ParaGlob::NbVersion() << "\n \n \n "
       << "\n nom_maillage " << nomDuMaillage << "    #  nom du maillage" << "\n"
       << "\n           noeuds ------------ # definition des noeuds"
       << "\n            " << tab_noeud.Taille() << "  NOEUDS         # definition du nombre de noeuds"
       << "\n \n"
       << "\n#---------------------------------------------------------------"
       << "\n#|NO DU|        X         |        Y         |          Z      |"
       << "\n#|NOEUD|                  |                  |                 |"
       << "\n#---------------------------------------------------------------"
       << "\n";
  const int dim = ParaGlob::Dimension();
  const std::ios::fmtflags flags = sort.flags();
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
  {
    const Noeud& noe = *tab_noeud(i);
    Coordonnee c;
    switch (temps)
    {
      case TEMPS_0: c = noe.Coord0(); break;
      // A node without coordinates at time t is written with its initial ones, and likewise for
      // tdt, so each node gets a line and the count written above stays true.
      case TEMPS_t: c = noe.ExisteCoord1() ? noe.Coord1() : noe.Coord0(); break;
      case TEMPS_tdt: c = noe.ExisteCoord2() ? *noe.Coord2() : noe.Coord0(); break;
      default:
        KV_ARRET("\nErreur : valeur incorrecte du type Enum_dure !\n" << "Maillage::Affiche_dans_kor_lis(.. \n");
    }
    sort.flags(flags);
    sort << "\n" << std::setw(6) << i << " ";
    sort << std::scientific << std::setprecision(ParaGlob::NbdigdoCA());
    // Three columns are written whatever the dimension: in dimension 2 the point (1.5, 2) gives
    // 1.5, 2 and 0. The two tests stop c(k) from being read beyond the size of c, as the value is
    // evaluated only when both hold.
    for (int k = 1; k <= 3; ++k)
      sort << std::setw(18) << (k <= dim && k <= c.Dimension() ? c(k) : 0.) << " ";
  }
  sort.flags(flags);
  sort << "\n \n"
       << "\n       elements ---------- \n"
       << "\n    " << tab_element.Taille() << "  ELEMENTS     # definition du nombre d'elements"
       << "\n #----------------------------------------------------------------------"
       << "\n #| NO  |                           |                                  |"
       << "\n #|ELTS |     type element          |       Noeuds                     |"
       << "\n #----------------------------------------------------------------------"
       << "\n";
  for (int k = 1; k <= tab_element.Taille(); ++k)
  {
    const Element& el = *tab_element(k);
    const Element::Signature sig = el.Signature_element();
    // The words follow the order expected by Lecture_info_1element, and the number is the position
    // k, so reading the file back gives each element the same number without a warning.
    sort << "\n" << std::setw(6) << k << " " << Nom_geom(sig.id_geom) << " " << Nom_interpol(sig.id_interpol) << " ";
    // The problem type is written when it is not the default one, so that it reads back.
    if (sig.id_problem != MECA_SOLIDE_DEFORMABLE)
      sort << NomElemTypeProblem(sig.id_problem) << " ";
    // This text is read back as additional information only if it starts with '_', the sign that
    // Lecture_info_1element looks for.
    sort << sig.infos_annexes << "  ";
    const Tableau<Noeud*>& tn = el.Tab_noeud_const();
    for (int j = 1; j <= tn.Taille(); ++j)
      sort << tn(j)->Num_noeud() << " ";
  }
  sort << "\n \n \n";
  // The end of the text may still be in the stream's buffer, so a write error such as a full disk
  // may appear only at the closing. The references go to their own file afterwards.
  Fermeture_verifiee(sort, nom_fichier);
  lesRef.Affiche_dans_lis(nomDuMaillage, idmail);
}

void Maillage::SchemaXML_Maillages(std::ostream& sort, Enum_IO_XML enu)
{
  // The types are written for this one value of enu; for another the stream is left untouched.
  if (enu != XML_TYPE_GLOBAUX) return;
  // The Maillage type below refers to the type Noeud by name, so both definitions must be in the
  // schema for it to be valid.
  Noeud::SchemaXML_Noeud(sort, enu);
  sort << "\n           <xs:complexType name=\"Maillage\"   >"
       << "\n               <xs:annotation>"
       << "\n                 <xs:documentation> un nom de maillage,  des noeuds, des references de noeuds,"
       << "\n                                   des elements, des references d'elements "
       << "\n                </xs:documentation>"
       << "\n               </xs:annotation>"
       << "\n               <xs:sequence>"
       << "\n                 <xs:element name=\"nom_du_maillage\" type=\"xs:string\" />"
       << "\n                 <xs:element  name=\"Noeud\" type=\"Noeud\" "
       << "\n                             minOccurs=\"1\" maxOccurs=\"unbounded\" />"
       << "\n               </xs:sequence>"
       << "\n           </xs:complexType>";
}
