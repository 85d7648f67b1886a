/*
 * Implements a law whose response is obtained through the UMAT exchange, either with an outside
 * process over named pipes or with another law of the same calculation.
 * LectureDonneesParticulieres chooses the mode and fills umatAbaqus with the material name and any
 * pipe names. In internal mode DefLoiExt has to attach the served law before point records are
 * created or working quantities computed, because both go through Loi_interne. Each point record
 * carries hsurh0 at two times and, in internal mode, the served law's own record, to which
 * commits, base changes and file exchanges are forwarded.
 */
#include "umat/Loi_Umat.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Tube_nomme.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "laws/framework/VerifCoefLoi.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// The 13 metric quantities the work metrics provide.
Tableau<Enum_variable_metrique> Variables_umat()
{
  const Enum_variable_metrique v[] = {igiB_0,    igiB_t,    igiB_tdt,   igiH_0,    igiH_t,    igiH_tdt, igijBB_0,
                                      igijBB_t,  igijBB_tdt, igijHH_0,  igijHH_t,  igijHH_tdt, igradVBB_t};
  // Tableau is indexed from 1 and the C array from 0, hence t(i + 1) = v[i]. The size 13 and the
  // loop bound must both follow the list when a quantity is added or removed.
  Tableau<Enum_variable_metrique> t(13);
  for (int i = 0; i < 13; i++)
    t(i + 1) = v[i];
  return t;
}

// Throws the reading error n after its two message parts.
[[noreturn]] void Erreur_lecture_umat(UtilLecture* entreePrinc, int n, const char* a, const char* b)
{
  // The two message parts go to the screen first, then the buffer message gives the error number.
  // The exception always leaves the function, so callers may rely on the keyword they tested once
  // the call has been passed.
  std::cout << a << b;
  entreePrinc->MessageBuffer("**erreur" + std::to_string(n) + ": Loi_Umat::LectureDonneesParticulieres(... **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

}  // namespace

// ------------------------------------------------------------------ point record

Loi_Umat::SaveResul_Loi_Umat::SaveResul_Loi_Umat(const SaveResul_Loi_Umat& a)
    : Loi_comp_abstraite::SaveResul(a),
      saveResul_interne(a.saveResul_interne ? a.saveResul_interne->Nevez_SaveResul() : nullptr),
      hsurh0(a.hsurh0),
      hsurh0_t(a.hsurh0_t)
{
}

// The source must be a record of this same type, otherwise the reference dynamic_cast throws
// std::bad_cast. The inner record is copied by content and never shared: two records would
// otherwise hold the same object. A source without an inner record leaves the one held here as it
// is.
Loi_comp_abstraite::SaveResul& Loi_Umat::SaveResul_Loi_Umat::operator=(const SaveResul& a)
{
  const SaveResul_Loi_Umat& s = dynamic_cast<const SaveResul_Loi_Umat&>(a);
  if (this == &s)
    return *this;
  if (s.saveResul_interne != nullptr)
  {
    // With an inner record on both sides, the assignment works in place and keeps the address of
    // the existing object, so pointers already given to the served law remain valid. Only a
    // missing one is cloned.
    if (saveResul_interne != nullptr)
      *saveResul_interne = *s.saveResul_interne;
    else
      saveResul_interne = s.saveResul_interne->Nevez_SaveResul();
  }
  hsurh0 = s.hsurh0;
  hsurh0_t = s.hsurh0_t;
  return *this;
}

// Commits the step: the t+dt values become those at t. With hsurh0 = 0.95 and hsurh0_t = 0.98,
// both are 0.95 afterwards. In pipe mode there is no inner record and only this pair moves.
void Loi_Umat::SaveResul_Loi_Umat::TdtversT()
{
  if (saveResul_interne)
    saveResul_interne->TdtversT();
  hsurh0_t = hsurh0;
}

// The reverse of the commit, to restart from the state at t: with hsurh0 = 0.95 and hsurh0_t =
// 0.98, both return to 0.98.
void Loi_Umat::SaveResul_Loi_Umat::TversTdt()
{
  if (saveResul_interne)
    saveResul_interne->TversTdt();
  hsurh0 = hsurh0_t;
}

void Loi_Umat::SaveResul_Loi_Umat::Affiche() const
{
  std::cout << "\n SaveResul_Loi_Umat: ";
  if (saveResul_interne)
    saveResul_interne->Affiche();
}

// hsurh0 is a scalar and does not depend on the base, so only the inner record has anything to
// transform.
void Loi_Umat::SaveResul_Loi_Umat::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  if (saveResul_interne)
    saveResul_interne->ChBase_des_grandeurs(beta, gamma);
}

void Loi_Umat::SaveResul_Loi_Umat::Ecriture_base_info(std::ostream& sort, int cas)
{
  sort << "\n S_R_LoiUmat  ";
  // A value equal to tresgrand means that there is no hsurh0 to save. The leading 1 or 0 tells
  // Lecture_base_info whether a label and a number follow, so both methods must change together.
  if (hsurh0 != ConstMath::tresgrand)
    sort << "\n 1 " << "CP:hsurh0= " << hsurh0_t;
  else
    sort << "\n 0 ";
  if (saveResul_interne)
    saveResul_interne->Ecriture_base_info(sort, cas);
}

void Loi_Umat::SaveResul_Loi_Umat::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  int code = 0;
  ent >> mot >> code;
  if (mot != "S_R_LoiUmat" || ent.fail())
  {
    std::cout << "\n erreur en lecture du conteneur pour la loi Umat"
              << " \n Loi_Umat::SaveResul_Loi_Umat::Lecture_base_info(..";
    Sortie(1);
  }
  // The extraction into mot swallows the label "CP:hsurh0=", which holds no blank and therefore
  // reads as a single word. With code 0 nothing more is read and hsurh0 keeps its present value.
  if (code == 1)
    ent >> mot >> hsurh0;
  // Only one value is in the file, so both times start equal after a restart. The inner record is
  // filled but not created here: it must already exist if the file was written with one, or its
  // data would stay unread in the stream.
  hsurh0_t = hsurh0;
  if (saveResul_interne)
    saveResul_interne->Lecture_base_info(ent, cas);
}

// ------------------------------------------------------------------ law

Loi_Umat::Loi_Umat(Enum_comp id)
    : Loi_comp_abstraite(id, CAT_MECANIQUE, 0),
      umatAbaqus(ParaGlob::Dimension(), Choix_dim(id)),
      met_umat_3D(3, 3, DdlElement(), Variables_umat(), 0),
      met_umat_2D(3, 2, DdlElement(), Variables_umat(), 0),
      eps_copie(NevezTenseurBB(Choix_dim(id))),
      deps_copie(NevezTenseurBB(Choix_dim(id))),
      sig_copie(NevezTenseurHH(Choix_dim(id)))
{
}

// The copy refers to the same served law, since loi_ext is copied as a plain pointer, but it gets
// its own three work tensors because the destructor deletes them.
Loi_Umat::Loi_Umat(const Loi_Umat& a)
    : Loi_comp_abstraite(a),
      nom_de_la_loi(a.nom_de_la_loi),
      umat_interne(a.umat_interne),
      umatAbaqus(a.umatAbaqus),
      met_umat_3D(a.met_umat_3D),
      met_umat_2D(a.met_umat_2D),
      d_sigma_deps_2D(a.d_sigma_deps_2D),
      loi_ext(a.loi_ext),
      eps_copie(NevezTenseurBB(*a.eps_copie)),
      deps_copie(NevezTenseurBB(*a.deps_copie)),
      sig_copie(NevezTenseurHH(*a.sig_copie))
{
}

Loi_Umat::~Loi_Umat()
{
  // the client's end: a server waiting for its next request ends its service
  umatAbaqus.Fin_des_requetes();
  // Only the work tensors are owned. loi_ext belongs to someone else and is left alone.
  delete eps_copie;
  delete deps_copie;
  delete sig_copie;
}

// The pointer is stored unchecked; its type is tested in Loi_interne, at the time of use.
void Loi_Umat::DefLoiExt(LoiAbstraiteGeneral* loi) { loi_ext = loi; }

Loi_comp_abstraite& Loi_Umat::Loi_interne() const
{
  // dynamic_cast gives null both for a pointer never set and for a law that is not a
  // Loi_comp_abstraite, so one test covers the two cases.
  Loi_comp_abstraite* l = dynamic_cast<Loi_comp_abstraite*>(loi_ext);
  if (l == nullptr)
  {
    std::cout << "\n erreur: loi via umat interne, aucune loi mecanique n'est associee au nom " << nom_de_la_loi
              << "\n Loi_Umat::Loi_interne()";
    Sortie(1);
  }
  return *l;
}

void Loi_Umat::CalculGrandeurTravail(const PtIntegMecaInterne& pt, const Deformation& def, Enum_dure temps,
                                     const ThermoDonnee& dTP, const Met_abstraite::Impli* ex_impli,
                                     const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                     const Met_abstraite::Umat_cont* ex_umat,
                                     const List_io<Ddl_etendu>* exclure_dd_etend,
                                     const List_io<const TypeQuelconque*>* exclure_Q)
{
  // the served law's own working quantities (a mixture's proportion), on its own record
  if (!umat_interne)
    return;
  // The served law must be given its record and integration point before the call, since it works
  // on whichever were indicated last. The record passed is the inner one, not this law's wrapper,
  // which the served law would not recognise. With no current record it receives null.
  Loi_comp_abstraite& interne = Loi_interne();
  SaveResul_Loi_Umat* save = static_cast<SaveResul_Loi_Umat*>(saveResul_en_cours);
  interne.IndiqueSaveResult(save ? save->saveResul_interne : nullptr);
  interne.IndiquePtIntegMecaInterne(&pt);
  interne.CalculGrandeurTravail(pt, def, temps, dTP, ex_impli, ex_expli_tdt, ex_umat, exclure_dd_etend, exclure_Q);
}

Loi_comp_abstraite::SaveResul* Loi_Umat::New_et_Initialise()
{
  // In internal mode the served law builds its own record, so it has to be attached by now. In
  // pipe mode the wrapper is created with a null inner record, which its methods test for.
  SaveResul* interne = umat_interne ? Loi_interne().New_et_Initialise() : nullptr;
  return new SaveResul_Loi_Umat(interne);
}

double Loi_Umat::HsurH0(SaveResul* saveResul) const
{
  // The cast is unchecked: saveResul must be a non-null record created by New_et_Initialise of
  // this class.
  return static_cast<SaveResul_Loi_Umat*>(saveResul)->hsurh0;
}

// The first record gives name, category and dimension, in that order. The second is either
// fin_loi_Umat, a pair of pipe names, or utilisation_umat_interne. After the last two an optional
// permet_affichage_ record may come. Each keyword is tested after its value has been extracted,
// and a mismatch throws with its own error number.
void Loi_Umat::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D&, LesFonctions_nD& lesFonctionsnD)
{
  std::istream& flot = *entreePrinc->flot_donnee;
  std::string mot, nom, categorie, dim;
  flot >> mot >> nom;
  if (mot != "nom_de_la_loi=")
    Erreur_lecture_umat(entreePrinc, 1,
                        "\n erreur en lecture du nom de la loi, on aurait du lire le mot cle nom_de_la_loi=",
                        " suivi du nom de la loi ");
  nom_de_la_loi = nom;
  flot >> mot >> categorie;
  if (mot != "categorie=")
    Erreur_lecture_umat(entreePrinc, 2,
                        "\n erreur en lecture du nom de la loi, on aurait du lire le mot cle categorie=",
                        " suivi du nom de la categorie ");
  const Enum_categorie_loi_comp cat = Id_nom_categorie_loi_comp(categorie.c_str());
  ChangeCategorie(cat);
  // Only CAT_THERMO_MECANIQUE sets the flag; CAT_THERMO_PHYSIQUE, for example, leaves it false.
  thermo_dependant = (cat == CAT_THERMO_MECANIQUE);
  flot >> mot >> dim;
  if (mot != "dim_loi=")
    Erreur_lecture_umat(entreePrinc, 3,
                        "\n erreur en lecture du nom de la loi, on aurait du lire le mot cle dim_loi=",
                        " suivi de la dimension: 1D ou 2D ou 3D ");
  // The 0 never gets past the tests: "2D" and "2" both give 2, while any other spelling, such as
  // "2d", ends in error 4, which does not return.
  int d = 0;
  if (dim == "1D" || dim == "1")
    d = 1;
  else if (dim == "2D" || dim == "2")
    d = 2;
  else if (dim == "3D" || dim == "3")
    d = 3;
  else
    Erreur_lecture_umat(entreePrinc, 4, "\n erreur en lecture de la dimension de la loi geree par umat",
                        " on devrait lire 1 ou 2 ou 3 ou 1D ou 2D ou 3D");
  Change_dimension(d);
  // The exchange record needs its own copy of the name, by which the outside process can choose
  // among several umats.
  umatAbaqus.nom_materiau = nom_de_la_loi;
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "dim_loi= " + dim);

  entreePrinc->NouvelleDonnee();
  // The stream is fetched again through the pointer after moving to the next record, rather than
  // reusing flot.
  std::istream& flot2 = *entreePrinc->flot_donnee;
  flot2 >> mot;
  // Ending here leaves umat_interne and the pipe names of umatAbaqus untouched, so the defaults
  // apply.
  if (mot == "fin_loi_Umat")
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, mot);
  else if (mot == "nom_pipe_envoi=" || mot == "utilisation_umat_interne")
  {
    if (mot == "nom_pipe_envoi=")
    {
      std::string envoi, reception;
      flot2 >> envoi >> mot >> reception;
      if (mot != "nom_pipe_reception=")
        Erreur_lecture_umat(entreePrinc, 5,
                            "\n erreur en lecture du nom du pipe de reception, on aurait du lire le mot ",
                            " cle nom_pipe_reception=, suivi du nom du pipe ");
      // Both names are checked before either is stored, so a refused pair leaves umatAbaqus with
      // its earlier names.
      if (!Tube_nomme::Nom_sans_blanc_ni_controle(envoi) || !Tube_nomme::Nom_sans_blanc_ni_controle(reception))
        Erreur_lecture_umat(entreePrinc, 5,
                            "\n erreur en lecture du nom du pipe de reception, on aurait du lire le mot ",
                            " cle nom_pipe_reception=, suivi du nom du pipe ");
      VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "nom_pipe_reception= " + reception);
      umatAbaqus.Change_nom_pipe_envoi(envoi);
      umatAbaqus.Change_nom_pipe_reception(reception);
    }
    else
    {
      // the plane-stress exchange hands the served law a 2D record, which none of the laws
      // computes through its d sigma / d eps entry
      if (Id_comport() == LOI_VIA_UMAT_CP)
      {
        const std::string a = "\n erreur en lecture de la loi LOI_VIA_UMAT_CP : le mode interne "
                              "(utilisation_umat_interne) ne peut servir aucune loi en contraintes planes, "
                              "la loi " + nom_de_la_loi + " n'est pas servie ; utiliser cette loi directement, "
                              "ou LOI_VIA_UMAT en mode interne dans LOI_CONTRAINTES_PLANES ";
        Erreur_lecture_umat(entreePrinc, 8, a.c_str(), "");
      }
      VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, mot);
      umat_interne = true;
    }
    entreePrinc->NouvelleDonnee();
    if (Contient(*entreePrinc, "permet_affichage_"))
    {
      *entreePrinc->flot_donnee >> mot;
      // The keyword has just been extracted, so this reading starts at the display level behind
      // it.
      Lecture_permet_affichage(entreePrinc, lesFonctionsnD);
      entreePrinc->NouvelleDonnee();
    }
    // Internal mode requires the closing keyword here. After pipe names, the current record goes
    // on unchanged to the reading of the deformation type.
    if (umat_interne && !Contient(*entreePrinc, "fin_loi_Umat"))
      Erreur_lecture_umat(entreePrinc, 6,
                          "\n erreur en lecture de la fin de la loi on devrait  avoir le mot cle fin_loi_Umat ",
                          " soit le mot cle : permet_affichage_ ");
    if (umat_interne)
      VerifCoefLoi::Record_du_mot_cle(*entreePrinc, Id_comport(), "fin_loi_Umat");
  }
  else
    Erreur_lecture_umat(entreePrinc, 7,
                        "\n erreur en lecture de la fin de la loi on devrait soit avoir le mot cle fin_loi_Umat ",
                        " ou alors les noms des pipes d'envoi et de reception (cf doc) ");
  // Reached by all three forms of the second record, so the deformation type may follow any of
  // them.
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

void Loi_Umat::Affiche() const
{
  std::cout << "\n loi de comportement Umat " << dimension << "D : " << nom_de_la_loi << " ";
  if (thermo_dependant)
    std::cout << " thermodependante ";
  std::cout << " categorie " << Nom_categorie_loi_comp(categorie) << " ";
  Affiche_don_classe_abstraite();
}

void Loi_Umat::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  // Without an open command file nothing is written, not even the general part at the end,
  // although the question has already been asked.
  if (p == nullptr)
    return;
  std::ostream& sort = *p;
  sort << "\n# ----------------------------------------------------------"
       << "\n# |     exemple de loi de comportement defini en Umat      |"
       << "\n# |      via un processus qui dialogue avec korvel++       |"
       << "\n# ----------------------------------------------------------"
       << "\n    nom_de_la_loi= acier    categorie=   CAT_MECANIQUE   dim_loi=  3  "
       << "\n    nom_pipe_envoi= pipe_envoi nom_pipe_reception= pipe_reception  "
       << "\n        fin_loi_Umat  " << std::endl;
  // "o", "O" and "0" keep the short example; any other reply adds the detailed notes.
  if (rep != "o" && rep != "O" && rep != "0")
  {
    sort << "\n#  ......................................................................................"
         << "\n#    en contraintes planes la loi s'appelle LOI_VIA_UMAT_CP et s'utilise avec dim_loi=  2 "
         << "\n#    le nom de la loi est transmis au processus externe: il permet de choisir entre plusieurs umat"
         << "\n#    categorie= CAT_MECANIQUE ou CAT_THERMO_MECANIQUE ou CAT_THERMO_PHYSIQUE "
         << "\n#    dim_loi= 2D ou 3D "
         << "\n#    la ligne des pipes est facultative, mais complete si elle existe: "
         << "\n#     nom_pipe_envoi= suivi du nom du pipe d'envoi (par defaut = Umat_reception_Kv "
         << "\n#     nom_pipe_reception= suivi du nom du pipe de recepetion (par defaut= Umat_envoi_Kv "
         << "\n#    conseil: des noms propres a chaque calcul, dans un repertoire prive (droits 0700) "
         << "\n#    a la place des noms de pipes, le mot cle utilisation_umat_interne indique que la loi "
         << "\n#    nommee par nom_de_la_loi= est une loi "
         << "\n#    defini dans le fichier .info d'entree d'korvel "
         << "\n#    permet_affichage_ <un entier> : niveau d'affichage de la loi (facultatif) "
         << "\n#  -  mot cle fin_loi_Umat "
         << "\n#    le type de deformation peut ensuite etre indique comme pour les autres lois "
         << "\n#:....................................................................................." << std::endl;
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

void Loi_Umat::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The law's own data are written for cas 1 only, while the exchange record and the base class
  // get every case. Lecture_base_info_loi reads in this same order, so a new item has to be added
  // in both.
  if (cas == 1)
    sort << " " << Nom_comp(identifiant_loi) << " " << (thermo_dependant ? 1 : 0) << " nom_de_la_loi= "
         << nom_de_la_loi << " umat_interne= " << (umat_interne ? 1 : 0);
  umatAbaqus.Ecriture_base_info(sort, cas);
  Ecriture_don_base_info(sort, cas);
}

void Loi_Umat::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                                     LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    int thermo = 0;
    ent >> mot >> thermo;
    thermo_dependant = (thermo == 1);
    // the name and the mode, absent from older files
    const std::streampos pos = ent.tellg();
    ent >> mot;
    if (mot == "nom_de_la_loi=")
    {
      int interne = 0;
      ent >> nom_de_la_loi >> mot >> interne;
      umat_interne = (interne == 1);
      umatAbaqus.nom_materiau = nom_de_la_loi;
    }
    else
    {
      // The word read belongs to the next reader, so the stream goes back to the position saved
      // before it. clear() comes first because seekg does nothing on a stream whose failbit is
      // set, as happens when no word was left. The name and mode then keep their present values.
      ent.clear();
      ent.seekg(pos);
    }
  }
  umatAbaqus.Lecture_base_info(ent, cas);
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}
