/*
 * Runs the console dialogues that fill, for one mesh at a time, the lists of quantities to draw,
 * and tidies those lists. Each list dialogue is a loop: it prints what is available and chosen,
 * reads one answer, edits the caller's list in place, and ends on an end word or when the standard
 * input is no longer good. A failure inside a round is caught there and handed to Rattrape, which
 * tells whether another round is possible. No choice is kept in the class; lists, flags and
 * callbacks belong to the caller. RetireDoublons compares the lists with each other, so it is
 * meant for lists already filled.
 */
#include "output/ChoixGrandeursIso.h"

#include <iostream>
#include <vector>

#include "elements/Element.h"
#include "enums/EnumElemTypeProblem.h"
#include "enums/EnumTypeCalcul.h"
#include "enums/Enum_ddl.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "mesh/LesMaillages.h"

const char* const ChoixGrandeursIso::kRedonnez = "\n redonnez une bonne valeur";
const char* const ChoixGrandeursIso::kFinProg = "\n ou taper fin_prog pour arreter le programme";

// The two closing flags are efface, then trie_a_chaque_reponse. Here "ef" and "de" are accepted,
// and the sort waits for the end of Grandeurs, so the recap of each round shows the quantities in
// the order they were added.
const ChoixGrandeursIso::Dialogue ChoixGrandeursIso::kTensoriellesPtInteg = {
    "\n (0 ou f ou fin) fin choix grandeurs tensorielles \n listes de type de grandeur tensorielles a visualiser ",
    " liste des types de grandeurs tensorielles disponibles ",
    "\n donner la grandeur a visulaliser \n (to) toutes les grandeurs \n (de) les grandeurs par defaut"
    "\n (une liste de grandeurs tensorielles) \n (ef)               pour effacer la liste "
    "\n (0 ou f ou fin)    fin choix grandeur tensorielle \n reponse ?  ",
    "\n Erreur dans la lecture evolues !!, ",
    true,
    false};

// Same answers as for the points, but the second flag is true: Grandeurs sorts after each answer,
// and sorts the list of chosen global quantities as well when it receives one.
const ChoixGrandeursIso::Dialogue ChoixGrandeursIso::kEvolueesNoeud = {
    "\n (0 ou f ou fin) fin choix grandeurs evoluees \n listes de type de grandeur evoluees a visualiser ",
    " liste des types de grandeurs evoluees disponibles ",
    "\n donner la grandeur a visualiser \n (to) toutes les grandeurs \n (de) les grandeurs par defaut"
    "\n (une liste de grandeurs evoluees) \n (ef)               pour effacer la liste "
    "\n (0 ou f ou fin)    fin choix grandeur tensorielle \n reponse ?  ",
    "\n Erreur dans la lecture evolues !!, ",
    true,
    true};

ChoixGrandeursIso::Dialogue ChoixGrandeursIso::ParticulieresPtInteg(const char* invite)
{
  // Only the pointer invite is stored, so its text must live as long as the returned Dialogue; a
  // string literal does. With efface false, "ef" and "de" are no longer commands and are looked up
  // like any quantity name.
  return {"\n (0 ou f ou fin) fin choix grandeurs particulieres \n listes de type de grandeur particuliere a visualiser ",
          " liste des types de grandeur particuliere disponibles ",
          invite,
          "\n Erreur dans la lecture de grandeur particuliere !!, ",
          false,
          false};
}

std::string ChoixGrandeursIso::Reponse(bool arret)
{
  const std::string r = lect_return_defaut(false, "f");
  if (arret && r == "fin_prog")
    Sortie(1);
  return r;
}

bool ChoixGrandeursIso::MotFin(const std::string& r) { return r == "0" || r == "f" || r == "fin"; }

bool ChoixGrandeursIso::Rattrape(const std::string& message)
{
  // This comes before the message because the dialogues catch everything: a stop raised during a
  // round must leave the loop instead of being reported as a bad answer.
  RelanceSiSortie();
  std::cout << message;
  return !std::cin.good();
}

bool ChoixGrandeursIso::ComposanteDeLaDimension(const Ddl_enum_etendu& d, int dim)
{
  // A dof with its own extended name is not judged by its enumerator, so it is accepted in any
  // dimension.
  if (!d.Nom_vide())
    return true;
  const Enum_ddl e = d.Enum();
  // The test rests on the enumerators of a family being consecutive, starting with the 11
  // component. In dimension 2, SIG12 has rank 3 and is kept, while SIG33 has rank 2 and is
  // refused; in dimension 1 only rank 0 remains.
  for (Enum_ddl premier : {SIG11, EPS11, DEPS11})
    if (Meme_famille(e, premier))
    {
      // ranks in the family: 11, 22, 33, 12, 23, 13
      const int rang = static_cast<int>(e) - static_cast<int>(premier);
      if (dim == 1)
        return rang == 0;
      if (dim == 2)
        return rang == 0 || rang == 1 || rang == 3;
      return true;
    }
  return true;
}

bool ChoixGrandeursIso::EstVecteur(EnumTypeGrandeur t)
{
  return t == VECTEUR || t == COORDONNEE || t == COORDONNEEB || t == COORDONNEEH;
}

// Compares identifiers only, not the values held. The pointer designates the entry inside li, so
// it must not be used once that entry is erased or the list is replaced.
const TypeQuelconque* ChoixGrandeursIso::Cherche(const List_io<TypeQuelconque>& li,
                                                 const TypeQuelconque_enum_etendu& id)
{
  for (const TypeQuelconque& q : li)
    if (q.EnuTypeQuelconque() == id)
      return &q;
  return nullptr;
}

void ChoixGrandeursIso::AfficheNoms(const List_io<TypeQuelconque>& li)
{
  for (const TypeQuelconque& q : li)
    std::cout << q.EnuTypeQuelconque().NomPlein() << " ";
}

void ChoixGrandeursIso::TrieAvecDrapeaux(List_io<Ddl_enum_etendu>& li, List_io<bool>& var)
{
  // One slot per dof position, from 0 to the maximum included. The flags are parked here because
  // sorting li alone would break the pairing by rank between the two lists.
  std::vector<char> drapeau(static_cast<std::size_t>(Ddl_enum_etendu::NBmax_ddl_enum_etendue()) + 1, 0);
  auto iv = var.begin();
  for (const Ddl_enum_etendu& d : li)
  {
    // The flags are read in step with the unsorted dofs, and a later repeat overwrites the slot.
    // With li = B, A, B and var = true, false, B first gets true, A gets false, then the second B
    // finds no flag and sets false; the result is A, B with false, false.
    const bool b = (iv != var.end()) ? *iv++ : false;
    drapeau[static_cast<std::size_t>(d.Position())] = b;
  }
  li.sort();
  li.unique();
  // Rebuilt from the sorted list, var ends with exactly one flag per remaining dof, even if it was
  // shorter or longer on entry.
  var.clear();
  for (const Ddl_enum_etendu& d : li)
    var.push_back(drapeau[static_cast<std::size_t>(d.Position())] != 0);
}

namespace
{
std::string NomDoublon(const Ddl_enum_etendu& d) { return d.Nom_vide() ? Nom_ddl(d.Enum()) : d.Nom(); }
std::string NomDoublon(const TypeQuelconque& q) { return q.EnuTypeQuelconque().NomPlein(); }

// Removes from b every entry also in a, with the message.
template <class T>
void EnleveDoublons(const List_io<T>& a, List_io<T>& b)
{
  for (auto it = b.begin(); it != b.end();)
  {
    if (ChoixGrandeursIso::Contient(a, *it))
    {
      std::cout << "\n attention *** probleme concernant le transfert aux noeuds il ne faut pas avoir deux "
                   "grandeurs identiques, or ici "
                << "\n on a la grandeurs : " << NomDoublon(*it) << " en double !! "
                << "\n on supprime l'un d'eux ";
      // erase gives the entry that follows, so the iterator advances by itself here; incrementing
      // it as well would skip an entry.
      it = b.erase(it);
    }
    else
      ++it;
  }
}
}  // namespace

void ChoixGrandeursIso::RetireDoublons(List_io<TypeQuelconque>& evoluee_pti, List_io<TypeQuelconque>& particulier_pti,
                                       List_io<TypeQuelconque>& evoluee_noeud, List_io<Ddl_enum_etendu>& ddl_noeud,
                                       List_io<bool>* var, List_io<Ddl_enum_etendu>& ddl_etendu,
                                       List_io<Ddl_enum_etendu>& ddl_pti)
{
  evoluee_pti.sort();
  particulier_pti.sort();
  evoluee_noeud.sort();
  // The first list of each call keeps the quantity and the second loses it. Typed quantities
  // therefore stay by preference in evoluee_pti, then particulier_pti, then evoluee_noeud. Repeats
  // inside a single typed list are not removed here.
  EnleveDoublons(evoluee_pti, particulier_pti);
  EnleveDoublons(evoluee_pti, evoluee_noeud);
  EnleveDoublons(particulier_pti, evoluee_noeud);
  // ddl_noeud is the first argument of its comparisons below and loses nothing there, so the flags
  // paired with it here remain aligned. With a null var the list keeps its order and its repeats.
  if (var != nullptr)
    TrieAvecDrapeaux(ddl_noeud, *var);
  ddl_etendu.sort();
  ddl_pti.sort();
  EnleveDoublons(ddl_noeud, ddl_etendu);
  EnleveDoublons(ddl_noeud, ddl_pti);
  EnleveDoublons(ddl_etendu, ddl_pti);
}

void ChoixGrandeursIso::AfficheDdl(int m, const List_io<Ddl_enum_etendu>& dispo,
                                   const List_io<Ddl_enum_etendu>& retenu)
{
  std::cout << "\n listes de type de ddl a visualiser " << "\n Maillage nb: " << m
            << " liste des types de ddl disponibles " << "\n" << dispo;
  if (!retenu.empty())
    std::cout << "\n Maillage nb: " << m << " liste des types de ddl enregistres " << "\n" << retenu;
}

// Prints only. The caller reads the answer and gives "to", "tr" and "ef" their effect.
void ChoixGrandeursIso::MenuDdlNoeud(int m, const List_io<Ddl_enum_etendu>& dispo,
                                     const List_io<Ddl_enum_etendu>& retenu, const char* invite)
{
  AfficheDdl(m, dispo, retenu);
  std::cout << invite << "\n (to) tous les ddl " << "\n ou une liste de ddl " << "\n (0 ou f ou fin) fin choix ddl "
            << "\n reponse ?  " << "\n donnez la ou les grandeurs que vous voulez visualiser (rep grandeurs?)   "
            << "\n ou toutes les grandeurs sans les reactions            (rep : to)         "
            << "\n ou toutes les grandeurs                               (rep : tr)         "
            << "\n effacer la liste actuelle                             (rep : ef)         "
            << "\n                                       (pour terminer tapez : fin (ou f)) ";
}

std::string ChoixGrandeursIso::QuestionScalaire()
{
  for (;;)
  {
    try
    {
      std::cout << "\n voulez vous uniquement la grandeur scalaire (rep 1) ou toutes les composantes de la grandeur "
                   "(rep 2) ? \n"
                << "\n reponse ?  ";
      const std::string r = lect_chaine();
      if (r == "1" || r == "2")
        return r;
      // An empty line on a good stream just repeats the question. Once the input is over no answer
      // can come, so the scalar choice is returned to keep the loop from running forever.
      if (r.empty() && !std::cin.good())
        return "1";
      std::cout << "\n mauvais choix, recommencez";
    }
    catch (...)
    {
      if (Rattrape("\n Erreur dans le choix scalaire ou non !!, \n redonnez une bonne valeur"))
        return "1";
    }
  }
}

List_io<Ddl_enum_etendu> ChoixGrandeursIso::Entrees(const Ddl_enum_etendu& d, bool demander)
{
  List_io<Ddl_enum_etendu> nouveaux;
  // The order of the tests matters: the question reaches the console only when demander is true
  // and the dof is a vector kind. Otherwise d is returned alone without any dialogue.
  if (!demander || !EstVecteur(d.TypeDeGrandeur()) || QuestionScalaire() == "1")
    nouveaux.push_back(d);
  else
  {
    const int premier = static_cast<int>(PremierDdlFamille(d.Enum()));
    // Relies on consecutive enumerators within a family: in dimension 3 the entries are premier,
    // premier + 1 and premier + 2, whichever component d was.
    for (int k = 0; k < ParaGlob::Dimension(); ++k)
      nouveaux.push_back(Ddl_enum_etendu(static_cast<Enum_ddl>(premier + k)));
  }
  return nouveaux;
}

void ChoixGrandeursIso::DdlEtendusNoeud(int m, const List_io<Ddl_enum_etendu>& dispo, List_io<Ddl_enum_etendu>& retenu,
                                        const std::function<void(const List_io<Ddl_enum_etendu>&)>& nouveaux,
                                        const std::function<void()>& efface)
{
  for (bool fin = false; !fin;)
  {
    try
    {
      AfficheDdl(m, dispo, retenu);
      std::cout << "\n donnez la ou les grandeurs que vous voulez visualiser (rep grandeurs?)   "
                << "\n ou toutes les grandeurs                               (rep : to)         "
                << "\n effacer la liste actuelle                             (rep : ef)         "
                << "\n   fin                            (pour terminer tapez : fin (ou f ou 0)) " << "\n reponse ?  ";
      const std::string rep = Reponse();
      List_io<Ddl_enum_etendu> ajoutes;
      if (MotFin(rep))
        fin = true;
      else if (rep == "to")
      {
        std::cout << "\n attention, si vous voulez une grandeur vectorielle ou tensorielle "
                  << "\n il faut refaire un passage en demandant cette grandeur specifiquement ";
        // Takes the available entries as they are, replacing the earlier choice, without the
        // question on components; the message above tells the user to ask for a vector by its name
        // to get them.
        retenu = dispo;
        ajoutes = dispo;
      }
      else if (rep == "ef")
      {
        retenu.clear();
        if (efface)
          efface();
      }
      else if (Ddl_enum_etendu::VerifExistence(rep))
      {
        // The name is checked before a dof is built from it, and the dof must also belong to
        // dispo: a name known to the program may not be available on this mesh.
        const Ddl_enum_etendu d(rep);
        if (Contient(dispo, d))
        {
          ajoutes = Entrees(d, d.TypeDeGrandeur() != SCALAIRE);
          for (const Ddl_enum_etendu& e : ajoutes)
            retenu.push_back(e);
        }
        else
          std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
      }
      // Called in each round that reaches this point, with an empty list when the answer added
      // nothing, as for "ef" or the end word. The entries are passed before repeats are removed,
      // so some may already have been in retenu.
      if (nouveaux)
        nouveaux(ajoutes);
      TrieUnique(retenu);
    }
    catch (...)
    {
      fin = Rattrape(std::string("\n Erreur dans la lecture de ddl !!, ") + kRedonnez + kFinProg);
    }
    // The answer just read has already been applied, so a last line cut off by the end of the
    // input still counts.
    if (!std::cin.good())
      fin = true;
  }
}

// Unlike the dialogue of the extended dofs, this one asks no question on components and sorts only
// after the loop. Until then retenu can show repeats and the order of the answers.
void ChoixGrandeursIso::DdlPtInteg(int m, const List_io<Ddl_enum_etendu>& dispo, List_io<Ddl_enum_etendu>& retenu)
{
  for (bool fin = false; !fin;)
  {
    try
    {
      AfficheDdl(m, dispo, retenu);
      std::cout << "\n donner le ddl a visulaliser " << "\n (to) tous les ddl " << "\n (une liste de ddl) "
                << "\n (ef)               pour effacer la liste "
                << "\n (ef1)              effacer un ddl de la liste " << "\n (0 ou f ou fin)    fin choix ddl "
                << "\n reponse ?  ";
      const std::string rep = Reponse();
      if (MotFin(rep))
        fin = true;
      else if (rep == "to")
        retenu = dispo;
      else if (rep == "ef")
        retenu.clear();
      else if (rep == "ef1")
      {
        std::cout << "\n donnez le ddl ";
        const std::string nom = lect_chaine();
        // nothing to remove at the end of the input
        if (!(nom.empty() && !std::cin.good()))
        {
          // The search is made in retenu, not in dispo, since only a chosen dof can be removed.
          // remove drops every copy at once, which matters because repeats stay in the list until
          // the dialogue ends.
          if (Ddl_enum_etendu::VerifExistence(nom) && Contient(retenu, Ddl_enum_etendu(nom)))
            retenu.remove(Ddl_enum_etendu(nom));
          else
            std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
        }
      }
      else if (Ddl_enum_etendu::VerifExistence(rep))
      {
        const Ddl_enum_etendu d(rep);
        if (Contient(dispo, d))
          retenu.push_back(d);
        else
          std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
      }
    }
    catch (...)
    {
      fin = Rattrape(std::string("\n Erreur dans la lecture de ddl !!, ") + kRedonnez + kFinProg);
    }
    if (!std::cin.good())
      fin = true;
  }
  TrieUnique(retenu);
}

void ChoixGrandeursIso::Grandeurs(const Dialogue& d, int m, const List_io<TypeQuelconque>& dispo,
                                  const List_io<TypeQuelconque>& globales, List_io<TypeQuelconque>& retenu,
                                  List_io<TypeQuelconque>* globales_retenues, const std::function<void()>& defauts)
{
  for (bool fin = false; !fin;)
  {
    try
    {
      std::cout << d.tete;
      if (!retenu.empty())
      {
        std::cout << "\n Maillage nb: " << m << "\n  liste des types de grandeurs enregistres:   ";
        AfficheNoms(retenu);
        std::cout << std::endl;
      }
      std::cout << "\n Maillage nb: " << m << d.disponibles;
      for (const TypeQuelconque& q : dispo)
        std::cout << "\n " << q.EnuTypeQuelconque().NomPlein();
      // A global quantity that is also in dispo has just been printed, so it is skipped to avoid
      // showing it twice.
      for (const TypeQuelconque& q : globales)
        if (!Contient(dispo, q))
          std::cout << "\n " << q.EnuTypeQuelconque().NomPlein();
      std::cout << d.invite;
      const std::string rep = Reponse();
      if (MotFin(rep))
        fin = true;
      else if (rep == "to")
      {
        // dispo replaces the earlier choice, then all the globals are appended, including those
        // dispo already holds; TrieUnique later merges the repeats in retenu. globales_retenues is
        // added to, not replaced.
        retenu = dispo;
        for (const TypeQuelconque& q : globales)
        {
          retenu.push_back(q);
          if (globales_retenues != nullptr)
            globales_retenues->push_back(q);
        }
      }
      else if (d.efface && rep == "ef")
      {
        retenu.clear();
        if (globales_retenues != nullptr)
          globales_retenues->clear();
      }
      else if (d.efface && rep == "de")
      {
        if (defauts)
          defauts();
      }
      else if (TypeQuelconque_enum_etendu::VerifExistence(rep))
      {
        const TypeQuelconque_enum_etendu id = TypeQuelconque_enum_etendu::RecupTypeQuelconque_enum_etendu(rep);
        // dispo is searched first, so a quantity present in both lists is treated as an ordinary
        // one and does not enter globales_retenues.
        if (const TypeQuelconque* q = Cherche(dispo, id))
        {
          if (Cherche(retenu, id) == nullptr)
            retenu.push_back(*q);
        }
        else if (const TypeQuelconque* g = Cherche(globales, id))
        {
          // A global already chosen is not added again to either list, but the notice that it will
          // be filled during the calculation is still shown.
          if (Cherche(retenu, id) == nullptr)
          {
            retenu.push_back(*g);
            if (globales_retenues != nullptr)
              globales_retenues->push_back(*g);
          }
          std::cout << "\n ---- attention, la grandeur suivante ne sera disponible qu'au fil du calcul ----"
                    << "\n " << id.NomPlein();
        }
        else
          std::cout << "\n erreur, grandeur non disponible !, recommencez ";
      }
      // After the loop only retenu is sorted, so globales_retenues is put in order here, when the
      // flag asks for it, or keeps the order of its additions.
      if (d.trie_a_chaque_reponse)
      {
        TrieUnique(retenu);
        if (globales_retenues != nullptr)
          TrieUnique(*globales_retenues);
      }
    }
    catch (...)
    {
      fin = Rattrape(std::string(d.erreur) + kRedonnez + kFinProg);
    }
    if (!std::cin.good())
      fin = true;
  }
  TrieUnique(retenu);
}

void ChoixGrandeursIso::Defauts_evoluees(LesMaillages* lesMail, int m, bool noeud,
                                         const List_io<TypeQuelconque>& dispo, List_io<TypeQuelconque>& retenu)
{
  // The tests run from left to right: the pointer, then the mesh number, then the element count,
  // since each one needs the previous to hold. An empty mesh has no element 1 to read below.
  if (lesMail == nullptr || m > lesMail->NbMaillage() || lesMail->Nombre_element(m) == 0)
    return;
  // The first element alone decides the problem type for the whole mesh.
  const EnumElemTypeProblem pb = lesMail->Element_LesMaille(m, 1).Signature_element().id_problem;
  if (pb != MECA_SOLIDE_DEFORMABLE)
  {
    std::cout << (noeud ? "\n pour l'instant pas de parametre par defaut pour les noeuds !! "
                        : "\n pour l'instant pas de parametre par defaut pour les pt integ !! ")
              << "\n pour le type de problem : " << NomElemTypeProblem(pb) << "\n on continue sur le cas general ";
    return;
  }
  std::vector<EnumTypeQuelconque> ids =
      noeud ? std::vector<EnumTypeQuelconque>{FORCE_GENE_EXT, FORCE_GENE_INT, FORCE_GENE_TOT, RESIDU_GLOBAL}
            : std::vector<EnumTypeQuelconque>{CONTRAINTE_COURANTE, DEFORMATION_COURANTE};
  // The strain rate is added for nodes and points alike when the calculation is dynamic: five
  // candidates at the nodes instead of four, three at the points instead of two. Without
  // ParaGlob::param the basic candidates are kept.
  if (ParaGlob::param != nullptr && Evolution_temporelle_du_calcul(ParaGlob::param->TypeCalcul_maitre()) == DYNAMIQUE)
    ids.push_back(VITESSE_DEFORMATION_COURANTE);
  for (EnumTypeQuelconque e : ids)
  {
    const TypeQuelconque_enum_etendu id(e);
    const TypeQuelconque* q = Cherche(dispo, id);
    // A default missing from dispo is skipped silently, and one already chosen is not repeated, so
    // asking for the defaults twice changes nothing more.
    if (q != nullptr && Cherche(retenu, id) == nullptr)
      retenu.push_back(*q);
  }
}
