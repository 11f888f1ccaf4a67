#pragma once

/// The 249 countries of ISO 3166-1 as X(code, English short name). The SDK numbers them in this order.
// clang-format off
#define TB_ISO_COUNTRIES(X) \
    X(AF, "Afghanistan") X(AX, "Åland Islands") X(AL, "Albania") X(DZ, "Algeria") X(AS, "American Samoa") \
    X(AD, "Andorra") X(AO, "Angola") X(AI, "Anguilla") X(AQ, "Antarctica") X(AG, "Antigua and Barbuda") \
    X(AR, "Argentina") X(AM, "Armenia") X(AW, "Aruba") X(AU, "Australia") X(AT, "Austria") X(AZ, "Azerbaijan") \
    X(BS, "Bahamas") X(BH, "Bahrain") X(BD, "Bangladesh") X(BB, "Barbados") X(BY, "Belarus") X(BE, "Belgium") \
    X(BZ, "Belize") X(BJ, "Benin") X(BM, "Bermuda") X(BT, "Bhutan") X(BO, "Bolivia, Plurinational State of") \
    X(BQ, "Bonaire, Sint Eustatius and Saba") X(BA, "Bosnia and Herzegovina") X(BW, "Botswana") \
    X(BV, "Bouvet Island") X(BR, "Brazil") X(IO, "British Indian Ocean Territory") X(BN, "Brunei Darussalam") \
    X(BG, "Bulgaria") X(BF, "Burkina Faso") X(BI, "Burundi") X(CV, "Cabo Verde") X(KH, "Cambodia") X(CM, "Cameroon") \
    X(CA, "Canada") X(KY, "Cayman Islands") X(CF, "Central African Republic") X(TD, "Chad") X(CL, "Chile") \
    X(CN, "China") X(CX, "Christmas Island") X(CC, "Cocos (Keeling) Islands") X(CO, "Colombia") X(KM, "Comoros") \
    X(CG, "Congo") X(CD, "Congo, The Democratic Republic of the") X(CK, "Cook Islands") X(CR, "Costa Rica") \
    X(CI, "Côte d'Ivoire") X(HR, "Croatia") X(CU, "Cuba") X(CW, "Curaçao") X(CY, "Cyprus") X(CZ, "Czechia") \
    X(DK, "Denmark") X(DJ, "Djibouti") X(DM, "Dominica") X(DO, "Dominican Republic") X(EC, "Ecuador") X(EG, "Egypt") \
    X(SV, "El Salvador") X(GQ, "Equatorial Guinea") X(ER, "Eritrea") X(EE, "Estonia") X(ET, "Ethiopia") \
    X(FK, "Falkland Islands (Malvinas)") X(FO, "Faroe Islands") X(FJ, "Fiji") X(FI, "Finland") X(FR, "France") \
    X(GF, "French Guiana") X(PF, "French Polynesia") X(TF, "French Southern Territories") X(GA, "Gabon") \
    X(GM, "Gambia") X(GE, "Georgia") X(DE, "Germany") X(GH, "Ghana") X(GI, "Gibraltar") X(GR, "Greece") \
    X(GL, "Greenland") X(GD, "Grenada") X(GP, "Guadeloupe") X(GU, "Guam") X(GT, "Guatemala") X(GG, "Guernsey") \
    X(GN, "Guinea") X(GW, "Guinea-Bissau") X(GY, "Guyana") X(HT, "Haiti") X(HM, "Heard Island and McDonald Islands") \
    X(VA, "Holy See (Vatican City State)") X(HN, "Honduras") X(HK, "Hong Kong") X(HU, "Hungary") X(IS, "Iceland") \
    X(IN, "India") X(ID, "Indonesia") X(IR, "Iran, Islamic Republic of") X(IQ, "Iraq") X(IE, "Ireland") \
    X(IM, "Isle of Man") X(IL, "Israel") X(IT, "Italy") X(JM, "Jamaica") X(JP, "Japan") X(JE, "Jersey") \
    X(JO, "Jordan") X(KZ, "Kazakhstan") X(KE, "Kenya") X(KI, "Kiribati") \
    X(KP, "Korea, Democratic People's Republic of") X(KR, "Korea, Republic of") X(KW, "Kuwait") X(KG, "Kyrgyzstan") \
    X(LA, "Lao People's Democratic Republic") X(LV, "Latvia") X(LB, "Lebanon") X(LS, "Lesotho") X(LR, "Liberia") \
    X(LY, "Libya") X(LI, "Liechtenstein") X(LT, "Lithuania") X(LU, "Luxembourg") X(MO, "Macao") \
    X(MK, "North Macedonia") X(MG, "Madagascar") X(MW, "Malawi") X(MY, "Malaysia") X(MV, "Maldives") X(ML, "Mali") \
    X(MT, "Malta") X(MH, "Marshall Islands") X(MQ, "Martinique") X(MR, "Mauritania") X(MU, "Mauritius") \
    X(YT, "Mayotte") X(MX, "Mexico") X(FM, "Micronesia, Federated States of") X(MD, "Moldova, Republic of") \
    X(MC, "Monaco") X(MN, "Mongolia") X(ME, "Montenegro") X(MS, "Montserrat") X(MA, "Morocco") X(MZ, "Mozambique") \
    X(MM, "Myanmar") X(NA, "Namibia") X(NR, "Nauru") X(NP, "Nepal") X(NL, "Netherlands") X(NC, "New Caledonia") \
    X(NZ, "New Zealand") X(NI, "Nicaragua") X(NE, "Niger") X(NG, "Nigeria") X(NU, "Niue") X(NF, "Norfolk Island") \
    X(MP, "Northern Mariana Islands") X(NO, "Norway") X(OM, "Oman") X(PK, "Pakistan") X(PW, "Palau") \
    X(PS, "Palestine, State of") X(PA, "Panama") X(PG, "Papua New Guinea") X(PY, "Paraguay") X(PE, "Peru") \
    X(PH, "Philippines") X(PN, "Pitcairn") X(PL, "Poland") X(PT, "Portugal") X(PR, "Puerto Rico") X(QA, "Qatar") \
    X(RE, "Réunion") X(RO, "Romania") X(RU, "Russian Federation") X(RW, "Rwanda") X(BL, "Saint Barthélemy") \
    X(SH, "Saint Helena, Ascension and Tristan da Cunha") X(KN, "Saint Kitts and Nevis") X(LC, "Saint Lucia") \
    X(MF, "Saint Martin (French part)") X(PM, "Saint Pierre and Miquelon") X(VC, "Saint Vincent and the Grenadines") \
    X(WS, "Samoa") X(SM, "San Marino") X(ST, "Sao Tome and Principe") X(SA, "Saudi Arabia") X(SN, "Senegal") \
    X(RS, "Serbia") X(SC, "Seychelles") X(SL, "Sierra Leone") X(SG, "Singapore") X(SX, "Sint Maarten (Dutch part)") \
    X(SK, "Slovakia") X(SI, "Slovenia") X(SB, "Solomon Islands") X(SO, "Somalia") X(ZA, "South Africa") \
    X(GS, "South Georgia and the South Sandwich Islands") X(SS, "South Sudan") X(ES, "Spain") X(LK, "Sri Lanka") \
    X(SD, "Sudan") X(SR, "Suriname") X(SJ, "Svalbard and Jan Mayen") X(SZ, "Eswatini") X(SE, "Sweden") \
    X(CH, "Switzerland") X(SY, "Syrian Arab Republic") X(TW, "Taiwan, Province of China") X(TJ, "Tajikistan") \
    X(TZ, "Tanzania, United Republic of") X(TH, "Thailand") X(TL, "Timor-Leste") X(TG, "Togo") X(TK, "Tokelau") \
    X(TO, "Tonga") X(TT, "Trinidad and Tobago") X(TN, "Tunisia") X(TR, "Türkiye") X(TM, "Turkmenistan") \
    X(TC, "Turks and Caicos Islands") X(TV, "Tuvalu") X(UG, "Uganda") X(UA, "Ukraine") X(AE, "United Arab Emirates") \
    X(GB, "United Kingdom") X(US, "United States") X(UM, "United States Minor Outlying Islands") X(UY, "Uruguay") \
    X(UZ, "Uzbekistan") X(VU, "Vanuatu") X(VE, "Venezuela, Bolivarian Republic of") X(VN, "Viet Nam") \
    X(VG, "Virgin Islands, British") X(VI, "Virgin Islands, U.S.") X(WF, "Wallis and Futuna") \
    X(EH, "Western Sahara") X(YE, "Yemen") X(ZM, "Zambia") X(ZW, "Zimbabwe")
// clang-format on
