// Records of the user variables: comparisons, text forms, readers and displays.

#include <iostream>
#include <string>

#include "frame/Verif.h"
#include "user_variables/VariablesExporter.h"

using VE = VariablesExporter;

namespace {

// Opening text of the syntax messages. LitNom and VerifPrefixeV receive it as entete, so a bad
// Ddl_noeud_ record is announced with its own wording and the other kinds share this one.
const char* kSyntaxe = "\n *** erreur de syntaxe en lecture d'une variable utilisateur,";
const char* kSyntaxeDdl = "\n *** erreur de syntaxe en lecture d'une variable utilisateur de type ddl,";

// Reads the kind keyword of a record; stops the run when it is another word.
void LitMotCle(std::istream& ent, const std::string& cle, const char* tag)
{
  std::string mot;
  ent >> mot;
  // The word must equal the keyword in full. On an exhausted stream mot stays empty, so a missing
  // record is refused in the same way as a wrong keyword.
  KV_VERIF(mot == cle, "\n *** erreur en lecture: on attendait le mot cle " << cle << " et on a lue " << mot << tag);
}

// Compares at most the first three characters of s with the whole of prefixe, so prefixe must
// itself have three characters, as "V__" and "VR_" do. A shorter s does not match: "V_" against
// "V__" gives false.
bool Commence(const std::string& s, const char* prefixe)
{
  return s.compare(0, 3, prefixe) == 0;
}

// Enforces the naming rule of variables tied to a node or an element. The component of a global
// quantity follows another prefix and is checked in its own reader.
void VerifPrefixeV(const std::string& nom, const char* entete)
{
  KV_VERIF(Commence(nom, "V__"), entete << " les 3 premieres lettres "
                                        << " devraientt etre un 'V__' et on a lu: " << nom << " !!" << std::endl);
}

void VerifRefNoeud(const std::string& var, const std::string& ref)
{
  // The empty test must come first because ref[0] is read right after it. The letter is
  // case-sensitive: N_bord passes, n_bord and E_bord are refused.
  KV_VERIF(!ref.empty() && ref[0] == 'N',
           "\n *** lecture de la variable utilisateur: " << var
               << " erreur de syntaxe en lecture d'une reference de noeud ,"
               << " la premiere lettre  " << " devraientt etre N et on a lu: " << ref << " !!" << std::endl);
}

void VerifRefElement(const std::string& var, const std::string& ref)
{
  // Same rule as for nodes with the letter E. This tests the spelling alone; what the reference
  // really holds is checked later against LesReferences in Complet_VariablesExporter.
  KV_VERIF(!ref.empty() && ref[0] == 'E',
           "\n *** lecture de la variable utilisateur: " << var
               << " erreur de syntaxe en lecture d'une reference d'element ,"
               << " la premiere lettre  " << " devraientt etre E et on a lu: " << ref << " !!" << std::endl);
}

// Name part shared by the node-degree reader and the others: name, mesh, reference.
void LitNom(std::istream& ent, std::string& var, std::string& mail, std::string& ref, const char* entete)
{
  std::string mot;
  ent >> var >> mot;
  // Two forms are accepted: "V__a ref_ N1" and "V__a nom_mail= m1 ref_ N1". In the short form mail
  // is not assigned and keeps the value it had before the call, so the record should start with an
  // empty mesh name.
  if (mot == "nom_mail=")
    ent >> mail >> mot;
  else
    KV_VERIF(mot == "ref_", entete << " on attendait soit la chaine de characteres: nom_mail= ou soit ref_ "
                                   << " et on a lu: " << mot << " !!" << std::endl);
  // In both accepted forms the next word is the reference itself: the long form has already taken
  // the word after the mesh name into mot.
  ent >> ref;
}

}  // namespace

// ---- comparisons ------------------------------------------------------------------------

int VE::A_un_NE::Compare(const A_un_NE& a) const
{
  // The pattern used by the whole family: the first non-zero Cmp decides and later fields are not
  // looked at. Mesh comes before reference and name, so variables on the same mesh and reference
  // are neighbours in the order.
  if (int c = Cmp(nom_mail, a.nom_mail)) return c;
  if (int c = Cmp(ref, a.ref)) return c;
  return Cmp(nom_var, a.nom_var);
}

// Compares its own name, mesh and reference fields here instead of going through A_un_NE::Compare.
// The degree of freedom weighs most and the time least, so the same variable at two instants still
// compares as different.
int VE::Ddl_a_un_noeud::Compare(const Ddl_a_un_noeud& a) const
{
  if (int c = Cmp(enu, a.enu)) return c;
  if (int c = Cmp(nom_mail, a.nom_mail)) return c;
  if (int c = Cmp(ref, a.ref)) return c;
  if (int c = Cmp(nom_var, a.nom_var)) return c;
  return Cmp(temps, a.temps);
}

int VE::Ddl_etendu_a_un_noeud::Compare(const Ddl_etendu_a_un_noeud& a) const
{
  // The kind's own field is compared before the inherited part, so the order is by degree first,
  // then by mesh, reference and name.
  if (int c = Cmp(enu, a.enu)) return c;
  return A_un_NE::Compare(a);
}

int VE::Quelconque_a_un_noeud::Compare(const Quelconque_a_un_noeud& a) const
{
  if (int c = Cmp(quelc, a.quelc)) return c;
  // Two components of the same quantity on the same node are distinct records; without this test
  // they would be told apart by name alone.
  if (int c = Cmp(num_ordre, a.num_ordre)) return c;
  return A_un_NE::Compare(a);
}

int VE::A_un_E::Compare(const A_un_E& a) const
{
  // The integration point outranks the absolute flag, and both outrank mesh, reference and name.
  // The element kinds below reach this comparison through their last line.
  if (int c = Cmp(num_pti, a.num_pti)) return c;
  if (int c = Cmp(absolu, a.absolu)) return c;
  return A_un_NE::Compare(a);
}

int VE::Ddl_a_un_element::Compare(const Ddl_a_un_element& a) const
{
  if (int c = Cmp(enu, a.enu)) return c;
  if (int c = Cmp(temps, a.temps)) return c;
  // Chains to A_un_E and from there to A_un_NE, so zero means that degree, time, point, flag,
  // mesh, reference and name all compare equal.
  return A_un_E::Compare(a);
}

int VE::TypeQuelconque_a_un_element::Compare(const TypeQuelconque_a_un_element& a) const
{
  if (int c = Cmp(quelc, a.quelc)) return c;
  if (int c = Cmp(num_ordre, a.num_ordre)) return c;
  return A_un_E::Compare(a);
}

int VE::TypeQuelconque_a_Face_arete::Compare(const TypeQuelconque_a_Face_arete& a) const
{
  // The face or edge number is the strongest key here: records on number 1 and number 2 differ
  // before the quantity is even considered.
  if (int c = Cmp(num_FA, a.num_FA)) return c;
  return TypeQuelconque_a_un_element::Compare(a);
}

// ---- base parts -------------------------------------------------------------------------

std::ostream& operator<<(std::ostream& sort, const VE::A_un_NE& a)
{
  sort << a.Nom_var_const();
  // An empty mesh name is left out together with its keyword. Writing "nom_mail= " with nothing
  // after it would make the reader take "ref_" as the mesh name.
  if (!a.Nom_mail_const().empty())
    sort << " nom_mail= " << a.Nom_mail_const();
  sort << " ref_ " << a.Ref_const();
  return sort;
}

std::istream& operator>>(std::istream& ent, VE::A_un_NE& a)
{
  LitNom(ent, a.Nom_var(), a.Nom_mail(), a.Ref_NE(), kSyntaxe);
  // The prefix is checked here, but not the first letter of the reference, because this part
  // serves both nodes and elements. Each reader built on it applies VerifRefNoeud or
  // VerifRefElement.
  VerifPrefixeV(a.Nom_var_const(), kSyntaxe);
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const VE::A_un_E& a)
{
  // The flag is written every time, even though the reader accepts its absence. The closing space
  // separates the point number from whatever the derived kind writes next.
  sort << *a.PointeurClass_const() << " absolu_ " << a.Absolue_const() << " num_pti_ " << a.NBpti_const() << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, VE::A_un_E& a)
{
  ent >> *a.PointeurClass();
  VerifRefElement(a.Nom_var_const(), a.Ref_const());
  std::string mot;
  ent >> mot;
  // The absolute flag is optional. "absolu_ 0 num_pti_ 3" stores 0, then takes num_pti_ into mot;
  // "num_pti_ 3" stores the default 1. Either way the stream then stands just before the point
  // number.
  if (mot == "absolu_")
    ent >> a.Absolue() >> mot;
  else if (mot == "num_pti_")
    a.Absolue() = 1;
  else
    KV_ARRET(kSyntaxe << " on attendait soit la chaine de characteres: absolu_ ou soit num_pti_ "
                      << " et on a lu: " << mot << " !!" << std::endl);
  ent >> a.NBpti();
  return ent;
}

void VE::A_un_NE::Affiche() const
{
  std::cout << "\n Variable utilisateur: " << nom_var << " au_noeud_ref: " << ref << " maillage: " << nom_mail;
}

void VE::A_un_E::Affiche() const
{
  A_un_NE::Affiche();
  std::cout << " absolu= " << absolu << " num_pti= " << num_pti << " ";
}

// Reads the part shared by the element kinds that carry a quantity. The caller must already have
// consumed the kind keyword, since the first thing expected here is the variable name.
void VE::TypeQuelconque_a_un_element::LitPartieQuelc(std::istream& ent)
{
  ent >> *PointeurClass_E();
  std::string mot, nom;
  ent >> mot >> nom;
  // The quantity is rebuilt from its text name, the one that EcritPartieQuelc writes with
  // NomPlein. The words around it are taken by position, so writer and reader must keep the same
  // order of fields.
  quelc = TypeQuelconque_enum_etendu(nom);
  ent >> mot >> num_ordre;
}

void VE::TypeQuelconque_a_un_element::EcritPartieQuelc(std::ostream& sort) const
{
  sort << *PointeurClass_E_const() << " grandeur_quelconque_ " << quelc.NomPlein() << " composante: " << num_ordre
       << " ";
}

void VE::TypeQuelconque_a_Face_arete::LitPartieFA(std::istream& ent)
{
  // The common part must be read first: the face or edge number is the last field of the record,
  // after the component number.
  LitPartieQuelc(ent);
  std::string mot;
  ent >> mot >> num_FA;
}

void VE::TypeQuelconque_a_Face_arete::EcritPartieFA(std::ostream& sort) const
{
  EcritPartieQuelc(sort);
  sort << " num_FA_ " << num_FA << " ";
}

// ---- node kinds -------------------------------------------------------------------------

std::istream& operator>>(std::istream& ent, VE::Ddl_a_un_noeud& a)
{
  LitMotCle(ent, "Ddl_noeud_", "\n operator >> ( istream & ent, VariablesExporter::Ddl_a_un_noeud(...");
  LitNom(ent, a.nom_var, a.nom_mail, a.ref, kSyntaxeDdl);
  std::string mot;
  Enum_dure t = TEMPS_0;
  // The words before the degree and the time are skipped by position. The time goes through a
  // local Enum_dure, then into the field.
  ent >> mot >> a.enu >> mot >> t;
  a.temps = t;
  // Both checks come after the whole record has been read, and use the name already stored so that
  // the message can quote it.
  VerifPrefixeV(a.nom_var, kSyntaxeDdl);
  VerifRefNoeud(a.nom_var, a.ref);
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const VE::Ddl_a_un_noeud& a)
{
  sort << "\n   Ddl_noeud_ " << a.nom_var;
  if (!a.nom_mail.empty())
    sort << " nom_mail= " << a.nom_mail;
  // The time is the last field here, whereas Ddl_a_un_element writes it before the degree. Each
  // writer has to match the field order of its own reader.
  sort << " ref_ " << a.ref << " ddl_ " << a.enu << " temps_ " << Nom_dure(a.Temps());
  return sort;
}

void VE::Ddl_a_un_noeud::Affiche() const
{
  std::cout << "\n Variable utilisateur: " << nom_var << "ddl " << enu.Nom_plein() << " au_noeud_ref: " << ref
            << " maillage: " << nom_mail << " temps= " << Nom_dure(Temps());
}

std::istream& operator>>(std::istream& ent, VE::Ddl_etendu_a_un_noeud& a)
{
  LitMotCle(ent, "Ddl_etendu_a_un_noeud_",
            "\n operator >> ( istream & ent, VariablesExporter::Ddl_etendu_a_un_noeud(...");
  ent >> *a.PointeurClass();
  // Needed in addition to the base reader, which accepts any reference letter.
  VerifRefNoeud(a.Nom_var_const(), a.Ref_const());
  std::string mot;
  ent >> mot >> a.enu;
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const VE::Ddl_etendu_a_un_noeud& a)
{
  sort << "\n   Ddl_etendu_a_un_noeud_ " << *a.PointeurClass_const() << " ddl_etendu_ " << a.enu << " ";
  return sort;
}

void VE::Ddl_etendu_a_un_noeud::Affiche() const
{
  A_un_NE::Affiche();
  std::cout << " Ddl_etendu_a_un_noeud_  " << enu;
}

std::istream& operator>>(std::istream& ent, VE::Quelconque_a_un_noeud& a)
{
  LitMotCle(ent, "Quelconque_a_un_noeud_",
            "\n operator >> ( istream & ent, VariablesExporter::Quelconque_a_un_noeud(...");
  ent >> *a.PointeurClass();
  VerifRefNoeud(a.Nom_var_const(), a.Ref_const());
  std::string mot, nom;
  ent >> mot >> nom;
  // The name is read as a plain word first, then turned into the extended identifier, which is
  // compared and looked up from then on.
  a.quelc = TypeQuelconque_enum_etendu(nom);
  ent >> mot >> a.num_ordre;
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const VE::Quelconque_a_un_noeud& a)
{
  sort << "\n   Quelconque_a_un_noeud_ " << *a.PointeurClass_const() << " grandeur_quelconque_ "
       << a.quelc.NomPlein() << " composante: " << a.num_ordre << " ";
  return sort;
}

void VE::Quelconque_a_un_noeud::Affiche() const
{
  A_un_NE::Affiche();
  std::cout << " quelconque_a_un_noeud_  " << quelc.NomPlein() << " composante: " << num_ordre;
}

// ---- element kinds ----------------------------------------------------------------------

std::istream& operator>>(std::istream& ent, VE::Ddl_a_un_element& a)
{
  LitMotCle(ent, "Ddl_a_un_element_", "\n operator >> ( istream & ent, VariablesExporter::Ddl_a_un_element(...");
  // Reads name, mesh, reference, flag and point in one go; the E check on the reference happens
  // inside that reader, so it is not repeated here.
  ent >> *a.PointeurClass_E();
  std::string mot;
  Enum_dure t = TEMPS_0;
  // The time precedes the degree, as in "temps_ ... ddl_ ...". Swapping the two extractions would
  // read one as the other.
  ent >> mot >> t >> mot >> a.enu;
  a.temps = t;
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const VE::Ddl_a_un_element& a)
{
  sort << "\n   Ddl_a_un_element_ " << *a.PointeurClass_E_const() << " temps_ " << Nom_dure(a.Temps()) << " ddl_ "
       << a.enu << " ";
  return sort;
}

void VE::Ddl_a_un_element::Affiche() const
{
  A_un_E::Affiche();
  std::cout << " Ddl_a_un_element_  " << enu << " temps_ " << Nom_dure(Temps());
}

std::istream& operator>>(std::istream& ent, VE::TypeParticulier_a_un_element& a)
{
  LitMotCle(ent, "Particulier_a_un_element_",
            "\n operator >> ( istream & ent, VariablesExporter::Particulier_a_un_element_(...");
  // The kind keyword is the sole difference between this record and Evoluee_a_un_element_.
  // LitMotCle therefore has to run first to keep one kind from being read as the other.
  a.LitPartieQuelc(ent);
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const VE::TypeParticulier_a_un_element& a)
{
  sort << "\n   Particulier_a_un_element_ ";
  a.EcritPartieQuelc(sort);
  return sort;
}

void VE::TypeParticulier_a_un_element::Affiche() const
{
  A_un_E::Affiche();
  std::cout << " grandeur_particuliere_a_un_element_  " << quelc.NomPlein() << " composante: " << num_ordre;
}

std::istream& operator>>(std::istream& ent, VE::TypeEvoluee_a_un_element& a)
{
  LitMotCle(ent, "Evoluee_a_un_element_",
            "\n operator >> ( istream & ent, VariablesExporter::TypeEvoluee_a_un_element(...");
  a.LitPartieQuelc(ent);
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const VE::TypeEvoluee_a_un_element& a)
{
  sort << "\n   Evoluee_a_un_element_ ";
  a.EcritPartieQuelc(sort);
  return sort;
}

void VE::TypeEvoluee_a_un_element::Affiche() const
{
  A_un_E::Affiche();
  std::cout << " grandeur_Evoluee_a_un_element_  " << quelc.NomPlein() << " composante: " << num_ordre;
}

std::istream& operator>>(std::istream& ent, VE::TypeQuelc_face_a_un_element& a)
{
  LitMotCle(ent, "Quelconque_face_element_",
            "\n operator >> ( istream & ent, VariablesExporter::TypeQuelc_face_a_un_element(...");
  a.LitPartieFA(ent);
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const VE::TypeQuelc_face_a_un_element& a)
{
  sort << "\n   Quelconque_face_element_ ";
  a.EcritPartieFA(sort);
  return sort;
}

// Prints the same text as the writer, so a change to EcritPartieFA changes this display too,
// unlike the particular and evolved kinds, which have their own wording.
void VE::TypeQuelc_face_a_un_element::Affiche() const { std::cout << *this; }

std::istream& operator>>(std::istream& ent, VE::TypeQuelc_arete_a_un_element& a)
{
  LitMotCle(ent, "Quelconque_arete_element_",
            "\n operator >> ( istream & ent, VariablesExporter::TypeQuelc_arete_a_un_element(...");
  a.LitPartieFA(ent);
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const VE::TypeQuelc_arete_a_un_element& a)
{
  sort << "\n   Quelconque_arete_element_ ";
  a.EcritPartieFA(sort);
  return sort;
}

void VE::TypeQuelc_arete_a_un_element::Affiche() const { std::cout << *this; }

// ---- component of a global quantity -------------------------------------------------------

std::istream& operator>>(std::istream& ent, VE::TypeQuelc_Une_composante_Grandeur_globale& a)
{
  const char* tag = "\n operator >> ( istream & ent, VariablesExporter::TypeQuelc_Une_composante_Grandeur_globale(...";
  LitMotCle(ent, "Une_composante_Grandeur_globale_", tag);
  std::string mot;
  // This kind has no mesh and no reference, so LitNom is not used. A valid record continues after
  // its keyword as "VR_a G composante: 2", which gives nom1 VR_a, nom2 G and n 2.
  ent >> a.var.nom1 >> a.var.nom2 >> mot >> a.var.n;
  KV_VERIF(Commence(a.var.nom1, "VR_"), kSyntaxe << " les 3 premieres lettres "
                                                 << " devraientt etre un 'VR_' et on a lu: " << a.var.nom1 << " !!"
                                                 << std::endl);
  // Unlike the quantity readers above, this one compares the word before the number, so a record
  // with shifted fields is refused.
  KV_VERIF(mot == "composante:",
           "\n *** erreur en lecture: on attendait le mot cle composante: et on a lue " << mot << tag);
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const VE::TypeQuelc_Une_composante_Grandeur_globale& a)
{
  sort << "\n   Une_composante_Grandeur_globale_ " << a.var.nom1 << " " << a.var.nom2 << " composante: " << a.var.n
       << " ";
  return sort;
}

void VE::TypeQuelc_Une_composante_Grandeur_globale::Affiche() const { std::cout << *this; }
